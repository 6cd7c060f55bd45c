<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QObject</name>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Numero più alto</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Who is practising</source>
        <translation>Chi si esercita</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>tallyroo: ignoring the argument &quot;%1&quot; (see tallyroo --help)
</source>
        <translation>tallyroo: l&apos;argomento «%1» viene ignorato (vedi tallyroo --help)
</translation>
    </message>
    <message>
        <source>Usage: tallyroo [--help | --version | --grade-book]

Arithmetic flash cards for children: one problem at a time, the child types the
answer and presses Enter, and a running score keeps count.

  -h, --help        show this help and exit
      --version     show the version and exit
      --grade-book  show where this user&apos;s next run would be recorded, and exit

The grade book, Tallyroo_Grade-Book.TXT, is kept in the folder that GradeBook/Folder
names in ~/.config/Tallyroo/Tallyroo.conf or /etc/xdg/Tallyroo/Tallyroo.conf (with
GradeBook/Files=PerUser, each user keeps files of their own there, such as
&quot;Tallyroo_Grade-Book (kid1).TXT&quot;); without one, beside the program when it is not
installed, else in the user&apos;s data folder (~/.local/share/Tallyroo). When a folder
cannot be written, the next one is used.

Qt&apos;s own options, such as -platform, -style, -display or -session with their values,
are passed to Qt. Any other argument is an error (exit status 2), told before any
display is asked for.
</source>
        <translation>Uso: tallyroo [--help | --version | --grade-book]

Schede di calcolo per bambini: un&apos;operazione alla volta; il bambino scrive la
risposta e preme Invio, e un punteggio tiene il conto.

  -h, --help        mostra questo aiuto ed esce
      --version     mostra la versione ed esce
      --grade-book  mostra dove verrebbe annotata la prossima partita di questo utente, ed esce

Il registro, Tallyroo_Grade-Book.TXT, sta nella cartella che GradeBook/Folder indica
in ~/.config/Tallyroo/Tallyroo.conf o /etc/xdg/Tallyroo/Tallyroo.conf (con
GradeBook/Files=PerUser, ogni utente vi tiene file propri, come
&quot;Tallyroo_Grade-Book (kid1).TXT&quot;); altrimenti accanto al programma quando non è
installato, se no nella cartella dei dati dell&apos;utente (~/.local/share/Tallyroo).
Se in una cartella non si può scrivere, si usa la successiva.

Le opzioni proprie di Qt, come -platform, -style, -display o -session con i loro
valori, vengono passate a Qt. Ogni altro argomento è un errore (codice di uscita 2),
segnalato prima di chiedere uno schermo.
</translation>
    </message>
    <message>
        <source>Try tallyroo --help.</source>
        <translation>Prova tallyroo --help.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argomento inatteso %1</translation>
    </message>
</context>
<context>
    <name>faces</name>
    <message>
        <source>Plain face</source>
        <translation>Faccina seria</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Faccina sorridente</translation>
    </message>
    <message>
        <source>Grinning face</source>
        <translation>Faccina che ride</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Faccina triste</translation>
    </message>
    <message>
        <source>Beaming face</source>
        <translation>Faccina raggiante</translation>
    </message>
</context>
<context>
    <name>facts</name>
    <message>
        <source>negative %1</source>
        <translation>meno %1</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 più %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 meno %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 diviso %2</translation>
    </message>
    <message>
        <source>known</source>
        <translation>saputa</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>giusta ma lenta</translation>
    </message>
    <message>
        <source>still missed</source>
        <translation>ancora sbagliata</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>non ancora vista</translation>
    </message>
    <message>
        <source>right once</source>
        <translation>giusta una volta</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Saving…</source>
        <translation>Salvataggio…</translation>
    </message>
</context>
<context>
    <name>main_window::TextToSpeechSpeaker</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation>Non è installata nessuna sintesi vocale.</translation>
    </message>
    <message>
        <source>The speech engine does not work.</source>
        <translation>La sintesi vocale non funziona.</translation>
    </message>
</context>
<context>
    <name>main_window::frmTallyroo</name>
    <message>
        <source>Add, Subtract, Multiply, Divide</source>
        <translation>Addizione, sottrazione, moltiplicazione, divisione</translation>
    </message>
    <message>
        <source>Label1</source>
        <translation>Label1</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>+ Addition</source>
        <translation>+ Addizione</translation>
    </message>
    <message>
        <source>- Subtraction</source>
        <translation>- Sottrazione</translation>
    </message>
    <message>
        <source>x Multiplication</source>
        <translation>x Moltiplicazione</translation>
    </message>
    <message>
        <source>÷ Division</source>
        <translation>÷ Divisione</translation>
    </message>
    <message>
        <source>-1 Allow Negative Numbers</source>
        <translation>-1 Numeri negativi</translation>
    </message>
    <message>
        <source>Multiplication Tables</source>
        <translation>Tabelline</translation>
    </message>
    <message>
        <source>Turn Off  X Tables</source>
        <translation>Togli le tabelline</translation>
    </message>
    <message>
        <source>%1 Times</source>
        <translation>Tabellina del %1</translation>
    </message>
    <message>
        <source>Set Number Upper Limit</source>
        <translation>Scegli il numero più alto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Calcolatrice</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Read Problems Aloud</source>
        <translation>Leggi le operazioni ad alta voce</translation>
    </message>
    <message>
        <source>Says each new problem, the verdict and the score</source>
        <translation>Dice ogni nuova operazione, l&apos;esito e il punteggio</translation>
    </message>
    <message>
        <source>&amp;Practise My Facts…</source>
        <translation>&amp;Ripassa le mie operazioni…</translation>
    </message>
    <message>
        <source>&amp;My Facts…</source>
        <translation>Le &amp;mie operazioni…</translation>
    </message>
    <message>
        <source>Number Pad</source>
        <translation>Tastierino numerico</translation>
    </message>
    <message>
        <source>Keys on screen, to answer with the mouse or by touch</source>
        <translation>Tasti sullo schermo, per rispondere con il mouse o con il dito</translation>
    </message>
</context>
<context>
    <name>my_facts_window::MyFactsModel</name>
    <message>
        <source>I know it</source>
        <translation>La so</translation>
    </message>
    <message>
        <source>I am learning it</source>
        <translation>La sto imparando</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>non ancora vista</translation>
    </message>
    <message>
        <source>%1 = %2: %3</source>
        <translation>%1 = %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>my_facts_window::MyFactsWindow</name>
    <message>
        <source>Subtract</source>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>My Facts</source>
        <translation>Le mie operazioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Whose facts shall I show?</source>
        <translation>Di chi sono le operazioni da mostrare?</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>%1 I know it     %2 I am learning it</source>
        <translation>%1 La so     %2 La sto imparando</translation>
    </message>
    <message numerus="yes">
        <source>You know %1 of %n facts.</source>
        <translation>
            <numerusform>Ne sai %1 su %n operazione.</numerusform>
            <numerusform>Ne sai %1 su %n operazioni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new this week!</source>
        <translation>
            <numerusform>%n nuova questa settimana!</numerusform>
            <numerusform>%n nuove questa settimana!</numerusform>
        </translation>
    </message>
    <message>
        <source>My Facts: %1</source>
        <translation>Le mie operazioni: %1</translation>
    </message>
</context>
<context>
    <name>number_pad::NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>Tastierino numerico</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>meno</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>trattino</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
</context>
<context>
    <name>quiz</name>
    <message>
        <source>About Tallyroo   -- Version %1</source>
        <translation>Informazioni su Tallyroo   -- Versione %1</translation>
    </message>
    <message>
        <source>Tallyroo acts much like flash cards.</source>
        <translation>Tallyroo funziona come delle schede di calcolo.</translation>
    </message>
    <message>
        <source>If you want to increase the complexity, set a higher number limit.</source>
        <translation>Per operazioni più difficili, scegli un numero più alto.</translation>
    </message>
    <message>
        <source>Set it lower to reduce complexity.  The default setting is 8.</source>
        <translation>Un numero più basso le rende più facili.  All&apos;inizio è 8.</translation>
    </message>
    <message>
        <source>Individual math operations (plus, minus, multiply, divide) can be turned off.</source>
        <translation>Ogni operazione (più, meno, per, diviso) si può togliere.</translation>
    </message>
    <message>
        <source>Negative numbers can be turned on as an option.</source>
        <translation>I numeri negativi si possono aggiungere come opzione.</translation>
    </message>
    <message>
        <source>Tallyroo was made by the Tallyroo developers for children learning arithmetic.</source>
        <translation>Tallyroo è stato fatto dagli sviluppatori di Tallyroo per i bambini che imparano a contare.</translation>
    </message>
    <message>
        <source>Its makers hope it helps every child enjoy numbers.</source>
        <translation>Sperano che aiuti ogni bambino ad amare i numeri.</translation>
    </message>
    <message>
        <source>SO, YOU WANT TO CHEAT!!</source>
        <translation>ALLORA VUOI IMBROGLIARE!!</translation>
    </message>
    <message>
        <source>Caught You!</source>
        <translation>Preso!</translation>
    </message>
    <message>
        <source>Could Not Find Windows Calculator</source>
        <translation>Nessuna calcolatrice trovata</translation>
    </message>
    <message>
        <source>The grade book could not be written in:
%1</source>
        <translation>Non è stato possibile scrivere il registro in:
%1</translation>
    </message>
    <message>
        <source>The problems of this run could not be kept in:
%1: %2</source>
        <translation>Non è stato possibile salvare le operazioni di questa partita in:
%1: %2</translation>
    </message>
    <message>
        <source>This run was recorded in:
%1</source>
        <translation>Questa partita è stata annotata in:
%1</translation>
    </message>
    <message>
        <source>There is no folder to keep it in.</source>
        <translation>Non c&apos;è nessuna cartella dove salvarla.</translation>
    </message>
    <message>
        <source>This run could not be recorded in the grade book.

%1</source>
        <translation>Non è stato possibile annotare questa partita nel registro.

%1</translation>
    </message>
    <message>
        <source>Enter Upper Limit Number</source>
        <translation>Scrivi il numero più alto</translation>
    </message>
    <message>
        <source>Current Setting is: %1</source>
        <translation>Adesso è: %1</translation>
    </message>
    <message>
        <source>Input Your Name</source>
        <translation>Scrivi il tuo nome</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Check Answer *</source>
        <translation>Controlla *</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK #</source>
        <translation>OK #</translation>
    </message>
    <message>
        <source>%1X</source>
        <comment>a times table practised</comment>
        <translation>tabellina del %1</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer, Try Again</source>
        <translation>Peccato, è sbagliato. Riprova</translation>
    </message>
    <message>
        <source>Sorry, The Correct Answer is: %1</source>
        <translation>Peccato, la risposta giusta è: %1</translation>
    </message>
    <message>
        <source>Correct, Way to Go</source>
        <translation>Giusto, bravo!</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>%1 equals</source>
        <comment>a problem said in words</comment>
        <translation>%1 fa</translation>
    </message>
    <message>
        <source>Score %1 percent</source>
        <translation>Punteggio %1 per cento</translation>
    </message>
    <message>
        <source>Do You Want To Mix Up The %1 Problems?</source>
        <translation>Vuoi mescolare le operazioni della %1?</translation>
    </message>
    <message>
        <source>Order or Mix Up</source>
        <translation>In ordine o mescolate</translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book, but there is no folder to keep it in.</source>
        <translation>Tallyroo tiene un registro dei risultati, ma non c&apos;è nessuna cartella dove salvarlo.</translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book in %1.</source>
        <translation>Tallyroo tiene un registro dei risultati in %1.</translation>
    </message>
    <message>
        <source>Who Is Practising?</source>
        <translation>Chi si esercita?</translation>
    </message>
    <message>
        <source>(Some facts could not be read)</source>
        <translation>(Alcune operazioni non si sono potute leggere)</translation>
    </message>
    <message>
        <source>(No facts kept yet: a fresh start)</source>
        <translation>(Ancora niente di salvato: si parte da zero)</translation>
    </message>
    <message>
        <source>OK *</source>
        <translation>OK *</translation>
    </message>
    <message>
        <source>Check Answer **</source>
        <translation>Controlla **</translation>
    </message>
    <message>
        <source>New fact: %1 = %2!</source>
        <translation>Nuova operazione imparata: %1 = %2!</translation>
    </message>
    <message>
        <source>You know every one of these facts! None is due today.</source>
        <translation>Sai tutte queste operazioni! Oggi nessuna è da ripassare.</translation>
    </message>
    <message>
        <source>(Type your name first)</source>
        <translation>(Prima scrivi il tuo nome)</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>è cambiato mentre veniva aperto</translation>
    </message>
    <message>
        <source>a link made by another user</source>
        <translation>un collegamento di un altro utente</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>non è stato possibile creare la cartella %1</translation>
    </message>
    <message>
        <source>it is locked by another program</source>
        <translation>un altro programma lo ha bloccato</translation>
    </message>
    <message>
        <source>, and what went out of it could not be taken back (%1)</source>
        <translation>, e quanto già scritto non si è potuto annullare (%1)</translation>
    </message>
    <message>
        <source>Doing OK, Keep On Trying.</source>
        <translation>Va bene, continua così.</translation>
    </message>
    <message>
        <source>Doing Good!</source>
        <translation>Molto bene!</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>Ottimo lavoro!</translation>
    </message>
    <message>
        <source>Excellent Almost Perfect!</source>
        <translation>Eccellente, quasi perfetto!</translation>
    </message>
    <message>
        <source>Perfect, Outstanding Job!</source>
        <translation>Perfetto, lavoro eccezionale!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Subtr</source>
        <translation>Sottr</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Molt</translation>
    </message>
    <message>
        <source>Div</source>
        <translation>Div</translation>
    </message>
    <message>
        <source>Neg Num</source>
        <translation>Neg</translation>
    </message>
    <message>
        <source>Name Not Entered</source>
        <translation>Nome non inserito</translation>
    </message>
    <message>
        <source>a link to another link</source>
        <translation>un collegamento a un altro collegamento</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Ripasso</translation>
    </message>
    <message>
        <source>the file server did not keep the line whole</source>
        <translation>il server dei file non ha conservato la riga intera</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>ha anche un altro nome (un collegamento fisico)</translation>
    </message>
    <message>
        <source>more users may use it than a file of Tallyroo&apos;s own</source>
        <translation>più utenti possono usarlo di un file creato da Tallyroo</translation>
    </message>
</context>
<context>
    <name>records::ReadOnlyFile</name>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>è %1, non un file normale</translation>
    </message>
    <message>
        <source>reading stopped part way: %1</source>
        <translation>la lettura si è fermata a metà: %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>only its first %1 were read, far more than any class&apos;s records</source>
        <translation>ne sono stati letti solo i primi %1, molto più dei registri di una classe</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Tallyroo Report</source>
        <translation>Resoconto di Tallyroo</translation>
    </message>
    <message>
        <source>Files read: %1   Runs: %2   Children: %3   Lines not understood: %4   Runs with dates or times not understood: %5</source>
        <translation>File letti: %1   Partite: %2   Bambini: %3   Righe non capite: %4   Partite con data o ora non capita: %5</translation>
    </message>
    <message>
        <source>Facts lines not used: %1</source>
        <translation>Righe di operazioni non usate: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Non letto: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 non si può leggere: %2.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>--csv and --facts write different tables; give one of them</source>
        <translation>--csv e --facts scrivono tabelle diverse; indicane una sola</translation>
    </message>
    <message>
        <source>no grade book at %1.</source>
        <translation>nessun registro in %1.</translation>
    </message>
    <message>
        <source> nor at </source>
        <translation> né in </translation>
    </message>
    <message>
        <source>the CSV could not be written to standard output.</source>
        <translation>non è stato possibile scrivere il CSV sullo standard output.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>%1 not understood: %2</source>
        <translation>%1 non capita: %2</translation>
    </message>
    <message>
        <source>note: runs whose date or time could not be read: %1 (they are in the CSV as written)</source>
        <translation>nota: partite la cui data o ora non si è potuta leggere: %1 (sono nel CSV come sono state scritte)</translation>
    </message>
    <message>
        <source>note: facts lines not understood: %1</source>
        <translation>nota: righe di operazioni non capite: %1</translation>
    </message>
    <message>
        <source>note: facts lines whose run is in no grade book read: %1</source>
        <translation>nota: righe di operazioni la cui partita non è in nessun registro letto: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>met once</source>
        <translation>vista una volta</translation>
    </message>
    <message>
        <source>%1, right at the first try %2, median %3</source>
        <translation>%1, giusta al primo colpo %2, mediana %3</translation>
    </message>
    <message>
        <source>right at the first try</source>
        <translation>giusta al primo colpo</translation>
    </message>
    <message>
        <source>right at try %1</source>
        <translation>giusta al tentativo %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1 = %2: %3</source>
        <translation>%1 = %2: %3</translation>
    </message>
    <message>
        <source>note: no %1 beside the grade books read: their runs&apos; problems were not kept, or the file was deleted.</source>
        <translation>nota: nessun %1 accanto ai registri letti: le operazioni delle loro partite non sono state salvate, o il file è stato cancellato.</translation>
    </message>
    <message>
        <source>the folder holds no %1</source>
        <translation>la cartella non contiene nessun %1</translation>
    </message>
    <message>
        <source>(empty line)</source>
        <translation>(riga vuota)</translation>
    </message>
    <message>
        <source>Start, %1</source>
        <translation>Inizio, %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines not understood</source>
        <translation>
            <numerusform>%1: ancora %n riga non capita</numerusform>
            <numerusform>%1: ancora %n righe non capite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>met %n times</source>
        <translation>
            <numerusform>vista %n volta</numerusform>
            <numerusform>vista %n volte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not right, %n tries</source>
        <translation>
            <numerusform>sbagliata, %n tentativo</numerusform>
            <numerusform>sbagliata, %n tentativi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the last %n times:</source>
        <translation>
            <numerusform>l&apos;ultima volta:</numerusform>
            <numerusform>le ultime %n volte:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (a line of %n bytes, too long to be a run)</source>
        <translation>
            <numerusform>... (una riga di %n byte, troppo lunga per essere una partita)</numerusform>
            <numerusform>... (una riga di %n byte, troppo lunga per essere una partita)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (%n more characters)</source>
        <translation>
            <numerusform>... (ancora %n carattere)</numerusform>
            <numerusform>... (ancora %n caratteri)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies set aside: %1</source>
        <translation>Copie messe da parte: %1</translation>
    </message>
    <message>
        <source>Facts lines not understood: %1. Facts lines whose run is in no grade book read: %2. Facts lines set aside as copies of lines an earlier facts file holds: %3.</source>
        <translation>Righe di operazioni non capite: %1. Righe di operazioni la cui partita non è in nessun registro letto: %2. Righe di operazioni messe da parte come copie di righe di un file di operazioni precedente: %3.</translation>
    </message>
    <message>
        <source>note: runs set aside as copies of runs an earlier grade book holds: %1</source>
        <translation>nota: partite messe da parte come copie di partite di un registro precedente: %1</translation>
    </message>
    <message>
        <source>note: facts lines set aside as copies of lines an earlier facts file holds: %1</source>
        <translation>nota: righe di operazioni messe da parte come copie di righe di un file di operazioni precedente: %1</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Usage: tallyroo-report [PATH...]
       tallyroo-report --csv [PATH...]
       tallyroo-report --facts [PATH...]

Shows the runs of each child in Tallyroo grade books: a chart of the scores
over time and a table of the runs, and a grid of the facts the child knows
(7 X 8, 9 - 4, ...). Grade books are only read, never changed.

Each PATH is a grade book or a folder. A folder stands for every
%1 in it, so a teacher can collect the grade books
of a classroom&apos;s computers into one folder, as
&quot;Tallyroo_Grade-Book (PC 7).TXT&quot; and so on. The runs of one name are one
child&apos;s, whichever file they come from and whatever the case of its letters
or the blanks around it; the child goes by the name of their latest run. A
run whose line an earlier file holds too (a grade book copied twice) counts
once, and so do its facts.

Without PATH, every grade book that Tallyroo writes for this user is read:
  %2

The facts come from %5 beside each grade book, where
Tallyroo keeps every problem of a run, and in a folder from every
%6 (a teacher&apos;s copies). A facts line is used when
the run it names is in a grade book read; without the file, only the facts
are missing.

Dates and times are read in this computer&apos;s forms, and then in those of a
computer set to United States English, to no locale (C), to British English
or to another language Tallyroo speaks (German, French, Spanish, Italian,
Brazilian Portuguese, Dutch, Polish), as a grade book may have been written
on another computer.

Only regular files are read: a named pipe or a device is refused. A line
of more than %3 bytes is not a run; it is named shortened, with its length.

Options:
  --csv       Write the runs as CSV to standard output; no window is opened.
              RFC 4180 in UTF-8, each row ending in CR LF: one header row, then
              one row per run, file after file. When more than one file is
              read, a first column, File, names each run&apos;s file. Each date and
              time comes as written and in ISO 8601 (2024-03-09, 16:05:12),
              the latter empty where it could not be read. Numbers are plain
              numbers. A text that begins with =, +, -, @ (also after blanks),
              a tab or a carriage return, which a spreadsheet would take for a
              formula, begins with an apostrophe instead, in quotes: a name
              such as =HYPERLINK(...) stays a name.
              Each line that is not understood is named on standard error with
              its line number (the first %4 of each file; the rest are
              counted), and a note there counts the runs whose date or time
              could not be read.
  --facts     Write the facts each child has met as CSV to standard output,
              as --csv writes the runs: one row per child and fact, with the
              columns Child, Operation (add, subtract, multiply, divide),
              First and Second (the numbers as shown), Times met, Right at
              the first try, Median seconds (to the first try) and State:
              known (right at the first try within 3 seconds the last two
              times), right once (so the only time: one more to be sure),
              right but slow, or still missed (not right at the first try
              in one of the last two times). With more than one
              grade book, a first column, File, names those of the fact&apos;s
              runs. The same guard against formulas; files not read and
              facts lines not used are told on standard error.
  -h, --help  Show this help.

Qt&apos;s own options, such as -platform or -style, are accepted too.

Exit status: 0 when every grade book and facts file was read (lines not
understood included), 1 when one could not be read or no grade book was
found (the others are still shown), 2 when the command line is wrong.
</source>
        <translation>Uso: tallyroo-report [PERCORSO...]
     tallyroo-report --csv [PERCORSO...]
     tallyroo-report --facts [PERCORSO...]

Mostra le partite di ogni bambino nei registri di Tallyroo: un grafico dei
punteggi nel tempo, una tabella delle partite e una griglia delle operazioni che
il bambino sa (7 X 8, 9 - 4, ...). I registri vengono solo letti, mai cambiati.

Ogni PERCORSO è un registro o una cartella. Una cartella vale per ogni
%1 che contiene, così un insegnante può raccogliere i registri
dei computer di una classe in una cartella, come
&quot;Tallyroo_Grade-Book (PC 7).TXT&quot; e così via. Le partite di uno stesso nome
sono di uno stesso bambino, da qualunque file vengano e comunque siano
scritte maiuscole e minuscole o gli spazi attorno; il bambino porta il nome
della sua ultima partita. Una partita la cui riga è anche in un file
precedente (un registro copiato due volte) conta una volta, e così le sue
operazioni.

Senza PERCORSO si legge ogni registro che Tallyroo scrive per questo utente:
  %2

Le operazioni vengono da %5 accanto a ogni registro, dove
Tallyroo salva ogni operazione di una partita, e in una cartella da ogni
%6 (le copie di un insegnante). Una riga di operazioni
conta quando la partita che nomina è in un registro letto; senza il file
mancano solo le operazioni.

Date e ore si leggono nelle forme di questo computer, poi in quelle di un
computer in inglese degli Stati Uniti, senza impostazioni locali (C), in
inglese britannico o in un&apos;altra lingua di Tallyroo (tedesco, francese,
spagnolo, italiano, portoghese brasiliano, olandese, polacco), perché un
registro può essere stato scritto su un altro computer.

Si leggono solo file normali: una pipe con nome o un dispositivo viene
rifiutato. Una riga di più di %3 byte non è una partita; viene citata
accorciata, con la sua lunghezza.

Opzioni:
  --csv       Scrive le partite come CSV sullo standard output; non si apre
              nessuna finestra. RFC 4180 in UTF-8, ogni riga termina con CR LF:
              una riga di intestazione, poi una riga per partita, file dopo
              file. Se si leggono più file, una prima colonna, File, nomina il
              file di ogni partita. Ogni data e ora compare come scritta e in
              ISO 8601 (2024-03-09, 16:05:12), quest&apos;ultima vuota se non si è
              potuta leggere. I numeri sono numeri semplici. Un testo che
              inizia con =, +, -, @ (anche dopo spazi), una tabulazione o un
              ritorno a capo, che un foglio di calcolo prenderebbe per una
              formula, inizia invece con un apostrofo, tra virgolette: un nome
              come =HYPERLINK(...) resta un nome.
              Ogni riga non capita viene citata sullo standard error con il suo
              numero (le prime %4 di ogni file; le altre vengono contate), e una
              nota lì conta le partite la cui data o ora non si è potuta leggere.
  --facts     Scrive come CSV sullo standard output le operazioni viste da ogni
              bambino, come --csv scrive le partite: una riga per bambino e
              operazione, con le colonne Child, Operation (add, subtract,
              multiply, divide), First e Second (i numeri come mostrati), Times
              met, Right at the first try, Median seconds (fino al primo
              tentativo) e State: known (giusta al primo colpo entro 3 secondi
              le ultime due volte), right once (cioè l&apos;unica volta: ancora una
              per esserne sicuri), right but slow, o still missed (non giusta
              al primo colpo in una delle ultime due volte). Con più registri,
              una prima colonna, File, nomina quelli delle partite
              dell&apos;operazione. La stessa protezione dalle formule; i file non
              letti e le righe di operazioni non usate sono segnalati sullo
              standard error.
  -h, --help  Mostra questo aiuto.

Si accettano anche le opzioni proprie di Qt, come -platform o -style.

Codice di uscita: 0 se ogni registro e file di operazioni è stato letto (righe
non capite comprese), 1 se uno non si è potuto leggere o non si è trovato
nessun registro (gli altri vengono mostrati comunque), 2 se la riga di comando
è sbagliata.
</translation>
    </message>
    <message>
        <source>Divided by %1</source>
        <translation>Diviso %1</translation>
    </message>
    <message>
        <source>Second number %1</source>
        <translation>Secondo numero %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Risultato %1</translation>
    </message>
    <message>
        <source>First number %1</source>
        <translation>Primo numero %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>addizioni</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>sottrazioni</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>moltiplicazioni</translation>
    </message>
    <message>
        <source>division</source>
        <translation>divisioni</translation>
    </message>
    <message>
        <source>Rows: the answer. Columns: the number divided by. 56 ÷ 7 = 8 is in row 8, column 7.</source>
        <translation>Righe: il risultato. Colonne: il divisore. 56 ÷ 7 = 8 è nella riga 8, colonna 7.</translation>
    </message>
    <message>
        <source>Rows: the first number. Columns: the second number.</source>
        <translation>Righe: il primo numero. Colonne: il secondo numero.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts met lie beyond 0 to 12 (larger numbers or negative ones); they count in the list.</source>
        <translation>
            <numerusform>%n operazione vista è fuori da 0 a 12 (un numero più grande o negativo); conta nell&apos;elenco.</numerusform>
            <numerusform>%n operazioni viste sono fuori da 0 a 12 (numeri più grandi o negativi); contano nell&apos;elenco.</numerusform>
        </translation>
    </message>
    <message>
        <source>What goes on paper?</source>
        <translation>Che cosa va su carta?</translation>
    </message>
    <message>
        <source>The page of %1 only, for their &amp;parents</source>
        <translation>Solo la pagina di %1, per i &amp;genitori</translation>
    </message>
    <message>
        <source>The &amp;class: its grids and the table of the children</source>
        <translation>La &amp;classe: le sue griglie e la tabella dei bambini</translation>
    </message>
    <message>
        <source>The class, then a page for &amp;every child</source>
        <translation>La classe, poi una pagina per &amp;ogni bambino</translation>
    </message>
    <message numerus="yes">
        <source>%n runs were set aside: an earlier grade book read holds the same lines, so the file is a copy, or holds one. Each run counts once.</source>
        <translation>
            <numerusform>%n partita è stata messa da parte: un registro letto prima contiene le stesse righe, quindi il file è una copia, o ne contiene una. Ogni partita conta una volta.</numerusform>
            <numerusform>%n partite sono state messe da parte: un registro letto prima contiene le stesse righe, quindi il file è una copia, o ne contiene una. Ogni partita conta una volta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by another pupil: %1</source>
        <translation>Creato da un altro alunno: %1</translation>
    </message>
    <message>
        <source>%1 is named for %2 but was made by %3.</source>
        <translation>%1 porta il nome di %2 ma è stato creato da %3.</translation>
    </message>
</context>
<context>
    <name>report::ChildrenModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Operazioni sapute</translation>
    </message>
    <message>
        <source>Facts still missed</source>
        <translation>Operazioni ancora sbagliate</translation>
    </message>
    <message>
        <source>Facts right but slow</source>
        <translation>Operazioni giuste ma lente</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Sapute</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Sbagliate</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
</context>
<context>
    <name>report::ClassGridModel</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>of %1 who met it: %2 %3, %4 %5, %6 %7, %8 %9</source>
        <translation>su %1 che l&apos;hanno vista: %2 %3, %4 %5, %6 %7, %8 %9</translation>
    </message>
    <message>
        <source>✓%1 ✗%2</source>
        <translation>✓%1 ✗%2</translation>
    </message>
    <message>
        <source>%1 = %2: %3;
%4</source>
        <translation>%1 = %2: %3;
%4</translation>
    </message>
    <message>
        <source>%1: no child has met it</source>
        <translation>%1: nessun bambino l&apos;ha vista</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n children know it</source>
        <translation>
            <numerusform>%n bambino la sa</numerusform>
            <numerusform>%n bambini la sanno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still miss it</source>
        <translation>
            <numerusform>%n la sbaglia ancora</numerusform>
            <numerusform>%n la sbagliano ancora</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ClassView</name>
    <message>
        <source>Operations of the class</source>
        <translation>Operazioni della classe</translation>
    </message>
    <message>
        <source>Children who still miss the fact chosen</source>
        <translation>Bambini che sbagliano ancora l&apos;operazione scelta</translation>
    </message>
    <message>
        <source>Each cell: ✓ how many children know the fact, ✗ how many still miss it; its colours, left to right, the share of the children who met it in each state:</source>
        <translation>Ogni casella: ✓ quanti bambini sanno l&apos;operazione, ✗ quanti la sbagliano ancora; i suoi colori, da sinistra a destra, la parte dei bambini che l&apos;hanno vista in ogni stato:</translation>
    </message>
    <message>
        <source>Children who still &amp;miss it</source>
        <translation>Bambini che la &amp;sbagliano ancora</translation>
    </message>
    <message>
        <source>%1 facts of the class</source>
        <translation>Operazioni della classe: %1</translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation>Nessun registro aperto.</translation>
    </message>
    <message>
        <source>No problems of the runs read were found. Tallyroo keeps every problem of a run in %1 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Non sono state trovate operazioni delle partite lette. Tallyroo salva ogni operazione di una partita in %1 accanto al registro; le partite precedenti, o il cui file è stato cancellato, non ne hanno.</translation>
    </message>
    <message>
        <source>%1 = %2: %3; %4.</source>
        <translation>%1 = %2: %3; %4.</translation>
    </message>
    <message>
        <source>%1: no child has met it yet.</source>
        <translation>%1: nessun bambino l&apos;ha ancora vista.</translation>
    </message>
    <message>
        <source>Choose a fact in the grid to see who still misses it.</source>
        <translation>Scegli un&apos;operazione nella griglia per vedere chi la sbaglia ancora.</translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>La classe: le operazioni di %n bambino</numerusform>
            <numerusform>La classe: le operazioni di %n bambini</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::FactGridModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>report::FactLegend</name>
    <message>
        <source>Known: right at the first try within 3 seconds, the last two times</source>
        <translation>Saputa: giusta al primo colpo entro 3 secondi, le ultime due volte</translation>
    </message>
    <message>
        <source>Still missed: not right at the first try in one of the last two times</source>
        <translation>Ancora sbagliata: non giusta al primo colpo in una delle ultime due volte</translation>
    </message>
    <message>
        <source>Not met yet: never tried</source>
        <translation>Non ancora vista: mai provata</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vuota</translation>
    </message>
    <message>
        <source>Right once: right at the first try within 3 seconds the only time; one more to be sure</source>
        <translation>Giusta una volta: giusta al primo colpo entro 3 secondi l&apos;unica volta; ancora una per esserne sicuri</translation>
    </message>
    <message>
        <source>Right but slow: right at the first try, but more than 3 seconds in one of the last two times</source>
        <translation>Giusta ma lenta: giusta al primo colpo, ma più di 3 secondi in una delle ultime due volte</translation>
    </message>
</context>
<context>
    <name>report::FactsView</name>
    <message>
        <source>Operations</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation>Operazioni: %1</translation>
    </message>
    <message>
        <source>Facts to practise next</source>
        <translation>Da esercitare ora</translation>
    </message>
    <message>
        <source>Facts to &amp;practise next</source>
        <translation>Da &amp;esercitare ora</translation>
    </message>
    <message>
        <source>No child is chosen.</source>
        <translation>Nessun bambino scelto.</translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Non sono state trovate operazioni delle partite di %1. Tallyroo salva ogni operazione di una partita in %2 accanto al registro; le partite precedenti, o il cui file è stato cancellato, non ne hanno.</translation>
    </message>
    <message>
        <source>Facts of %1</source>
        <translation>Operazioni di %1</translation>
    </message>
    <message>
        <source>%1 = %2, %3: %4. Last time: %5.</source>
        <translation>%1 = %2, %3: %4. Ultima volta: %5.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Choose a fact in the grid to see how it went; the pointer on a fact shows each time.</source>
        <translation>Scegli un&apos;operazione nella griglia per vedere com&apos;è andata; il puntatore su un&apos;operazione mostra ogni volta.</translation>
    </message>
    <message>
        <source>Known: right at the first try within %1 s, the last two times.</source>
        <translation>Saputa: giusta al primo colpo entro %1 s, le ultime due volte.</translation>
    </message>
    <message>
        <source>Known: right at the first try within %1 s, the last two times (later than 3 s for this child&apos;s slower typing).</source>
        <translation>Saputa: giusta al primo colpo entro %1 s, le ultime due volte (più di 3 s, perché questo bambino scrive più lentamente).</translation>
    </message>
</context>
<context>
    <name>report::KnownFactsChart</name>
    <message>
        <source>Facts known, week by week</source>
        <translation>Operazioni sapute, settimana per settimana</translation>
    </message>
    <message>
        <source>week of %1: %2</source>
        <translation>settimana del %1: %2</translation>
    </message>
    <message>
        <source>%1 known now. %2.</source>
        <translation>%1 sapute ora. %2.</translation>
    </message>
    <message>
        <source>Facts known, week by week: %1 now</source>
        <translation>Operazioni sapute, settimana per settimana: %1 ora</translation>
    </message>
</context>
<context>
    <name>report::NotUnderstoodPanel</name>
    <message>
        <source>Lines not understood</source>
        <translation>Righe non capite</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, riga %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lines not &amp;understood: %1</source>
        <translation>Righe non &amp;capite: %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines of %1</source>
        <translation>
            <numerusform>... e ancora %n riga di %1</numerusform>
            <numerusform>... e ancora %n righe di %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::OperationGridPage</name>
    <message>
        <source>No %1 met yet.</source>
        <translation>Ancora nessuna %1.</translation>
    </message>
</context>
<context>
    <name>report::ReadingPanel</name>
    <message>
        <source>Reading the grade books</source>
        <translation>Lettura dei registri</translation>
    </message>
    <message>
        <source>Reading the grade books and their facts: %1 of %2</source>
        <translation>Lettura dei registri e delle loro operazioni: %1 su %2</translation>
    </message>
    <message>
        <source>Reading the grade books and their facts</source>
        <translation>Lettura dei registri e delle loro operazioni</translation>
    </message>
</context>
<context>
    <name>report::ReportPaper</name>
    <message>
        <source>1 run, on %1.</source>
        <translation>1 partita, il %1.</translation>
    </message>
    <message>
        <source>Latest score %1 %, best %2 %.</source>
        <translation>Ultimo punteggio %1 %, migliore %2 %.</translation>
    </message>
    <message>
        <source>Facts met: %1; %2.</source>
        <translation>Operazioni viste: %1; %2.</translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found, so there are no facts to show. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Non sono state trovate operazioni delle partite di %1, quindi non ci sono operazioni da mostrare. Tallyroo salva ogni operazione di una partita in %2 accanto al registro; le partite precedenti, o il cui file è stato cancellato, non ne hanno.</translation>
    </message>
    <message>
        <source>Facts to practise next, weakest first:</source>
        <translation>Da esercitare ora, prima le più deboli:</translation>
    </message>
    <message>
        <source>No problems of the runs read were found. Tallyroo keeps every problem of a run in %1 beside the grade book.</source>
        <translation>Non sono state trovate operazioni delle partite lette. Tallyroo salva ogni operazione di una partita in %1 accanto al registro.</translation>
    </message>
    <message>
        <source>Each cell: ✓ how many children know the fact, ✗ how many still miss it; its colours, left to right, the share of the children who met it in each state.</source>
        <translation>Ogni casella: ✓ quanti bambini sanno l&apos;operazione, ✗ quanti la sbagliano ancora; i suoi colori, da sinistra a destra, la parte dei bambini che l&apos;hanno vista in ogni stato.</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Bambino</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Sapute</translation>
    </message>
    <message>
        <source>Right once</source>
        <translation>Giuste una volta</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Giuste ma lente</translation>
    </message>
    <message>
        <source>Still missed</source>
        <translation>Ancora sbagliate</translation>
    </message>
    <message>
        <source>The children, with their facts</source>
        <translation>I bambini e le loro operazioni</translation>
    </message>
    <message>
        <source>The children, with their facts (continued)</source>
        <translation>I bambini e le loro operazioni (continua)</translation>
    </message>
    <message>
        <source>%1 known, %2 right once, %3 right but slow, %4 still missed</source>
        <translation>%1 sapute, %2 giuste una volta, %3 giuste ma lente, %4 ancora sbagliate</translation>
    </message>
    <message>
        <source>No %1 met yet.</source>
        <translation>Ancora nessuna %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, from %1 to %2.</source>
        <translation>
            <numerusform>%n partita, dal %1 al %2.</numerusform>
            <numerusform>%n partite, dal %1 al %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>La classe: le operazioni di %n bambino</numerusform>
            <numerusform>La classe: le operazioni di %n bambini</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message>
        <source>Status bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Window size grip</source>
        <translation>Maniglia delle dimensioni della finestra</translation>
    </message>
    <message>
        <source>Tallyroo Report</source>
        <translation>Resoconto di Tallyroo</translation>
    </message>
    <message>
        <source>Divider between the children and the runs</source>
        <translation>Divisore tra i bambini e le partite</translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation>Nessun registro aperto.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open Grade Books...</source>
        <translation>&amp;Apri registri...</translation>
    </message>
    <message>
        <source>Open &amp;Folder of Grade Books...</source>
        <translation>Apri &amp;cartella di registri...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Esporta CSV...</translation>
    </message>
    <message>
        <source>Save &amp;Chart as PNG...</source>
        <translation>Salva &amp;grafico come PNG...</translation>
    </message>
    <message>
        <source>Save F&amp;acts as PNG...</source>
        <translation>Salva &amp;operazioni come PNG...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Esc&amp;i</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Sort &amp;Children By</source>
        <translation>Ordina &amp;bambini per</translation>
    </message>
    <message>
        <source>Sort &amp;Runs By</source>
        <translation>Ordina &amp;partite per</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Bambini</translation>
    </message>
    <message>
        <source>C&amp;hildren</source>
        <translation>&amp;Bambini</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>&amp;Runs, newest first</source>
        <translation>&amp;Partite, prima le più recenti</translation>
    </message>
    <message>
        <source>Divider between the chart and the runs</source>
        <translation>Divisore tra il grafico e le partite</translation>
    </message>
    <message>
        <source>&amp;Scores and runs</source>
        <translation>P&amp;unteggi e partite</translation>
    </message>
    <message>
        <source>F&amp;acts</source>
        <translation>&amp;Operazioni</translation>
    </message>
    <message>
        <source>There is no grade book yet. Tallyroo writes one when a child finishes a run, at
%1

Choose one with File &gt; Open Grade Books, or a folder of them with File &gt; Open Folder of Grade Books.</source>
        <translation>Non c&apos;è ancora nessun registro. Tallyroo ne scrive uno quando un bambino finisce una partita, in
%1

Scegline uno con File &gt; Apri registri, o una cartella con File &gt; Apri cartella di registri.</translation>
    </message>
    <message>
        <source>
or, when that folder cannot be written, at
</source>
        <translation>
oppure, se in quella cartella non si può scrivere, in
</translation>
    </message>
    <message>
        <source>%1 - Tallyroo Report</source>
        <translation>%1 - Resoconto di Tallyroo</translation>
    </message>
    <message>
        <source>%1

Choose another grade book with File &gt; Open Grade Books.</source>
        <translation>%1

Scegli un altro registro con File &gt; Apri registri.</translation>
    </message>
    <message>
        <source>%1 holds no runs yet.</source>
        <translation>%1 non contiene ancora partite.</translation>
    </message>
    <message>
        <source>These grade books hold no runs yet.</source>
        <translation>Questi registri non contengono ancora partite.</translation>
    </message>
    <message>
        <source>The CSV could not be written to %1: %2.</source>
        <translation>Non è stato possibile scrivere il CSV in %1: %2.</translation>
    </message>
    <message>
        <source>Runs exported to %1</source>
        <translation>Partite esportate in %1</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>Non è stato possibile salvare il grafico come %1.</translation>
    </message>
    <message>
        <source>Chart saved as %1</source>
        <translation>Grafico salvato come %1</translation>
    </message>
    <message>
        <source>The facts could not be saved as %1.</source>
        <translation>Non è stato possibile salvare le operazioni come %1.</translation>
    </message>
    <message>
        <source>Facts saved as %1</source>
        <translation>Operazioni salvate come %1</translation>
    </message>
    <message>
        <source>Open Grade Books</source>
        <translation>Apri registri</translation>
    </message>
    <message>
        <source>Grade books (*.TXT *.txt);;All files (*)</source>
        <translation>Registri (*.TXT *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Open Folder of Grade Books</source>
        <translation>Apri cartella di registri</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Salva grafico come PNG</translation>
    </message>
    <message>
        <source>Save Facts as PNG</source>
        <translation>Salva operazioni come PNG</translation>
    </message>
    <message>
        <source>%1 %2.png</source>
        <translation>%1 %2.png</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message numerus="yes">
        <source>%n grade books - Tallyroo Report</source>
        <translation>
            <numerusform>%n registro - Resoconto di Tallyroo</numerusform>
            <numerusform>%n registri - Resoconto di Tallyroo</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Fac&amp;ts CSV...</source>
        <translation>Esporta operazioni come CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Esporta &amp;PDF...</translation>
    </message>
    <message>
        <source>Scores, facts or the class</source>
        <translation>Punteggi, operazioni o la classe</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>C&amp;lasse</translation>
    </message>
    <message>
        <source>The facts could not be written to %1: %2.</source>
        <translation>Non è stato possibile scrivere le operazioni in %1: %2.</translation>
    </message>
    <message>
        <source>Facts exported to %1</source>
        <translation>Operazioni esportate in %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2.</source>
        <translation>Non è stato possibile scrivere il PDF in %1: %2.</translation>
    </message>
    <message>
        <source>PDF saved as %1</source>
        <translation>PDF salvato come %1</translation>
    </message>
    <message>
        <source>Export Facts CSV</source>
        <translation>Esporta operazioni come CSV</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>Resoconto di %1.pdf</translation>
    </message>
    <message>
        <source>class report.pdf</source>
        <translation>Resoconto della classe.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Non è stato possibile stampare il resoconto.</translation>
    </message>
</context>
<context>
    <name>report::RunsModel</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>Negatives</source>
        <translation>Negativi</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabellina</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>report::ScoreChartView</name>
    <message>
        <source>no operation</source>
        <translation>nessuna operazione</translation>
    </message>
    <message>
        <source>, negative numbers</source>
        <translation>, numeri negativi</translation>
    </message>
    <message>
        <source>, times table %1</source>
        <translation>, tabellina del %1</translation>
    </message>
    <message>
        <source>%1 %2
%3 %: %4 of %5
%6</source>
        <translation>%1 %2
%3 %: %4 su %5
%6</translation>
    </message>
    <message>
        <source>Score chart</source>
        <translation>Grafico dei punteggi</translation>
    </message>
    <message>
        <source>Run, in the file&apos;s order (dates not understood: %1)</source>
        <translation>Partita, nell&apos;ordine del file (date non capite: %1)</translation>
    </message>
    <message>
        <source>Score of each run: %1</source>
        <translation>Punteggio di ogni partita: %1</translation>
    </message>
    <message>
        <source>No runs</source>
        <translation>Nessuna partita</translation>
    </message>
    <message>
        <source>%1: runs %2, from %3 to %4, latest score %5 %</source>
        <translation>%1: %2 partite, dal %3 al %4, ultimo punteggio %5 %</translation>
    </message>
    <message>
        <source>, practice of the child&apos;s own facts</source>
        <translation>, ripasso delle proprie operazioni</translation>
    </message>
</context>
<context>
    <name>result_window::frmHappy_Faces</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>No face</source>
        <translation>Nessuna faccina</translation>
    </message>
</context>
</TS>
