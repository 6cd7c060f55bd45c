<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>QObject</name>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Hoogste getal</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Who is practising</source>
        <translation>Wie er oefent</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>tallyroo: ignoring the argument &quot;%1&quot; (see tallyroo --help)
</source>
        <translation>tallyroo: het argument ‘%1’ wordt genegeerd (zie tallyroo --help)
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
        <translation>Gebruik: tallyroo [--help | --version | --grade-book]

Rekenkaartjes voor kinderen: één som tegelijk; het kind typt het antwoord en
drukt op Enter, en een score houdt de stand bij.

  -h, --help        deze hulp tonen en stoppen
      --version     de versie tonen en stoppen
      --grade-book  tonen waar de volgende ronde van deze gebruiker genoteerd zou worden, en stoppen

Het cijferboek, Tallyroo_Grade-Book.TXT, staat in de map die GradeBook/Folder noemt
in ~/.config/Tallyroo/Tallyroo.conf of /etc/xdg/Tallyroo/Tallyroo.conf (met
GradeBook/Files=PerUser heeft elke gebruiker daar eigen bestanden, zoals
&quot;Tallyroo_Grade-Book (kid1).TXT&quot;); anders naast het programma als het niet
geïnstalleerd is, en verder in de gegevensmap van de gebruiker
(~/.local/share/Tallyroo). Als een map niet beschrijfbaar is, wordt de volgende
gebruikt.

De eigen opties van Qt, zoals -platform, -style, -display of -session met hun
waarden, gaan door naar Qt. Elk ander argument is een fout (afsluitstatus 2), die
gemeld wordt voordat er om een scherm gevraagd wordt.
</translation>
    </message>
    <message>
        <source>Try tallyroo --help.</source>
        <translation>Probeer tallyroo --help.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>onverwacht argument %1</translation>
    </message>
</context>
<context>
    <name>faces</name>
    <message>
        <source>Plain face</source>
        <translation>Gewoon gezicht</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Lachend gezicht</translation>
    </message>
    <message>
        <source>Grinning face</source>
        <translation>Grijnzend gezicht</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Verdrietig gezicht</translation>
    </message>
    <message>
        <source>Beaming face</source>
        <translation>Stralend gezicht</translation>
    </message>
</context>
<context>
    <name>facts</name>
    <message>
        <source>negative %1</source>
        <translation>min %1</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 min %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 keer %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 gedeeld door %2</translation>
    </message>
    <message>
        <source>known</source>
        <translation>gekend</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>goed maar langzaam</translation>
    </message>
    <message>
        <source>still missed</source>
        <translation>nog fout</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>nog niet gezien</translation>
    </message>
    <message>
        <source>right once</source>
        <translation>één keer goed</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Saving…</source>
        <translation>Bezig met opslaan…</translation>
    </message>
</context>
<context>
    <name>main_window::TextToSpeechSpeaker</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation>Er is geen spraakprogramma geïnstalleerd.</translation>
    </message>
    <message>
        <source>The speech engine does not work.</source>
        <translation>Het spraakprogramma werkt niet.</translation>
    </message>
</context>
<context>
    <name>main_window::frmTallyroo</name>
    <message>
        <source>Add, Subtract, Multiply, Divide</source>
        <translation>Plus, min, keer, delen</translation>
    </message>
    <message>
        <source>Label1</source>
        <translation>Label1</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>+ Addition</source>
        <translation>+ Optellen</translation>
    </message>
    <message>
        <source>- Subtraction</source>
        <translation>- Aftrekken</translation>
    </message>
    <message>
        <source>x Multiplication</source>
        <translation>x Vermenigvuldigen</translation>
    </message>
    <message>
        <source>÷ Division</source>
        <translation>÷ Delen</translation>
    </message>
    <message>
        <source>-1 Allow Negative Numbers</source>
        <translation>-1 Negatieve getallen toestaan</translation>
    </message>
    <message>
        <source>Multiplication Tables</source>
        <translation>Tafels</translation>
    </message>
    <message>
        <source>Turn Off  X Tables</source>
        <translation>Tafels uitzetten</translation>
    </message>
    <message>
        <source>%1 Times</source>
        <translation>Tafel van %1</translation>
    </message>
    <message>
        <source>Set Number Upper Limit</source>
        <translation>Hoogste getal kiezen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Rekenmachine</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Read Problems Aloud</source>
        <translation>Sommen voorlezen</translation>
    </message>
    <message>
        <source>Says each new problem, the verdict and the score</source>
        <translation>Leest elke nieuwe som, de uitslag en de score voor</translation>
    </message>
    <message>
        <source>&amp;Practise My Facts…</source>
        <translation>Mijn sommen &amp;oefenen…</translation>
    </message>
    <message>
        <source>&amp;My Facts…</source>
        <translation>&amp;Mijn sommen…</translation>
    </message>
    <message>
        <source>Number Pad</source>
        <translation>Cijferblok</translation>
    </message>
    <message>
        <source>Keys on screen, to answer with the mouse or by touch</source>
        <translation>Toetsen op het scherm, om met de muis of met je vinger te antwoorden</translation>
    </message>
</context>
<context>
    <name>my_facts_window::MyFactsModel</name>
    <message>
        <source>I know it</source>
        <translation>Die ken ik</translation>
    </message>
    <message>
        <source>I am learning it</source>
        <translation>Die leer ik nog</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>nog niet gezien</translation>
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
        <translation>Aftrekken</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Vermenigvuldigen</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Optellen</translation>
    </message>
    <message>
        <source>My Facts</source>
        <translation>Mijn sommen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Whose facts shall I show?</source>
        <translation>Van wie zijn de sommen die ik laat zien?</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>%1 I know it     %2 I am learning it</source>
        <translation>%1 Die ken ik     %2 Die leer ik nog</translation>
    </message>
    <message numerus="yes">
        <source>You know %1 of %n facts.</source>
        <translation>
            <numerusform>Je kent %1 van %n som.</numerusform>
            <numerusform>Je kent %1 van %n sommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new this week!</source>
        <translation>
            <numerusform>%n nieuwe deze week!</numerusform>
            <numerusform>%n nieuwe deze week!</numerusform>
        </translation>
    </message>
    <message>
        <source>My Facts: %1</source>
        <translation>Mijn sommen: %1</translation>
    </message>
</context>
<context>
    <name>number_pad::NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>Cijferblok</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>streepje</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
</context>
<context>
    <name>quiz</name>
    <message>
        <source>About Tallyroo   -- Version %1</source>
        <translation>Over Tallyroo   -- Versie %1</translation>
    </message>
    <message>
        <source>Tallyroo acts much like flash cards.</source>
        <translation>Tallyroo werkt zoals rekenkaartjes.</translation>
    </message>
    <message>
        <source>If you want to increase the complexity, set a higher number limit.</source>
        <translation>Voor moeilijkere sommen kies je een hoger hoogste getal.</translation>
    </message>
    <message>
        <source>Set it lower to reduce complexity.  The default setting is 8.</source>
        <translation>Een lager getal maakt ze makkelijker.  In het begin is het 8.</translation>
    </message>
    <message>
        <source>Individual math operations (plus, minus, multiply, divide) can be turned off.</source>
        <translation>Elke bewerking (plus, min, keer, delen) kan uitgezet worden.</translation>
    </message>
    <message>
        <source>Negative numbers can be turned on as an option.</source>
        <translation>Negatieve getallen kunnen erbij gezet worden.</translation>
    </message>
    <message>
        <source>Tallyroo was made by the Tallyroo developers for children learning arithmetic.</source>
        <translation>Tallyroo is gemaakt door de ontwikkelaars van Tallyroo voor kinderen die leren rekenen.</translation>
    </message>
    <message>
        <source>Its makers hope it helps every child enjoy numbers.</source>
        <translation>Ze hopen dat elk kind er plezier in getallen door krijgt.</translation>
    </message>
    <message>
        <source>SO, YOU WANT TO CHEAT!!</source>
        <translation>DUS JIJ WILT SPIEKEN!!</translation>
    </message>
    <message>
        <source>Caught You!</source>
        <translation>Betrapt!</translation>
    </message>
    <message>
        <source>Could Not Find Windows Calculator</source>
        <translation>Geen rekenmachine gevonden</translation>
    </message>
    <message>
        <source>The grade book could not be written in:
%1</source>
        <translation>Het cijferboek kon niet geschreven worden in:
%1</translation>
    </message>
    <message>
        <source>The problems of this run could not be kept in:
%1: %2</source>
        <translation>De sommen van deze ronde konden niet bewaard worden in:
%1: %2</translation>
    </message>
    <message>
        <source>This run was recorded in:
%1</source>
        <translation>Deze ronde is genoteerd in:
%1</translation>
    </message>
    <message>
        <source>There is no folder to keep it in.</source>
        <translation>Er is geen map om hem in te bewaren.</translation>
    </message>
    <message>
        <source>This run could not be recorded in the grade book.

%1</source>
        <translation>Deze ronde kon niet in het cijferboek genoteerd worden.

%1</translation>
    </message>
    <message>
        <source>Enter Upper Limit Number</source>
        <translation>Typ het hoogste getal</translation>
    </message>
    <message>
        <source>Current Setting is: %1</source>
        <translation>Nu ingesteld: %1</translation>
    </message>
    <message>
        <source>Input Your Name</source>
        <translation>Typ je naam</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Controleer</translation>
    </message>
    <message>
        <source>Check Answer *</source>
        <translation>Controleer *</translation>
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
        <translation>tafel van %1</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer, Try Again</source>
        <translation>Helaas, dat is fout. Probeer het nog eens</translation>
    </message>
    <message>
        <source>Sorry, The Correct Answer is: %1</source>
        <translation>Helaas, het goede antwoord is: %1</translation>
    </message>
    <message>
        <source>Correct, Way to Go</source>
        <translation>Goed zo, knap gedaan!</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1 equals</source>
        <comment>a problem said in words</comment>
        <translation>%1 is</translation>
    </message>
    <message>
        <source>Score %1 percent</source>
        <translation>Score %1 procent</translation>
    </message>
    <message>
        <source>Do You Want To Mix Up The %1 Problems?</source>
        <translation>Wil je de sommen van de %1 door elkaar?</translation>
    </message>
    <message>
        <source>Order or Mix Up</source>
        <translation>Op volgorde of door elkaar</translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book, but there is no folder to keep it in.</source>
        <translation>Tallyroo houdt een cijferboek met de uitslagen bij, maar er is geen map om het in te bewaren.</translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book in %1.</source>
        <translation>Tallyroo houdt een cijferboek met de uitslagen bij in %1.</translation>
    </message>
    <message>
        <source>Who Is Practising?</source>
        <translation>Wie oefent er?</translation>
    </message>
    <message>
        <source>(Some facts could not be read)</source>
        <translation>(Sommige sommen konden niet gelezen worden)</translation>
    </message>
    <message>
        <source>(No facts kept yet: a fresh start)</source>
        <translation>(Nog niets bewaard: we beginnen opnieuw)</translation>
    </message>
    <message>
        <source>OK *</source>
        <translation>OK *</translation>
    </message>
    <message>
        <source>Check Answer **</source>
        <translation>Controleer **</translation>
    </message>
    <message>
        <source>New fact: %1 = %2!</source>
        <translation>Nieuwe som geleerd: %1 = %2!</translation>
    </message>
    <message>
        <source>You know every one of these facts! None is due today.</source>
        <translation>Je kent al deze sommen! Vandaag hoeft er geen terug te komen.</translation>
    </message>
    <message>
        <source>(Type your name first)</source>
        <translation>(Typ eerst je naam)</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>het veranderde terwijl het geopend werd</translation>
    </message>
    <message>
        <source>a link made by another user</source>
        <translation>een koppeling van een andere gebruiker</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>de map bestaat niet</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>de map %1 kon niet gemaakt worden</translation>
    </message>
    <message>
        <source>it is locked by another program</source>
        <translation>een ander programma heeft het vergrendeld</translation>
    </message>
    <message>
        <source>, and what went out of it could not be taken back (%1)</source>
        <translation>, en wat al geschreven was kon niet teruggedraaid worden (%1)</translation>
    </message>
    <message>
        <source>Doing OK, Keep On Trying.</source>
        <translation>Gaat goed, ga zo door.</translation>
    </message>
    <message>
        <source>Doing Good!</source>
        <translation>Goed bezig!</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>Heel goed!</translation>
    </message>
    <message>
        <source>Excellent Almost Perfect!</source>
        <translation>Uitstekend, bijna perfect!</translation>
    </message>
    <message>
        <source>Perfect, Outstanding Job!</source>
        <translation>Perfect, geweldig gedaan!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtr</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Keer</translation>
    </message>
    <message>
        <source>Div</source>
        <translation>Deel</translation>
    </message>
    <message>
        <source>Neg Num</source>
        <translation>Neg</translation>
    </message>
    <message>
        <source>Name Not Entered</source>
        <translation>Geen naam ingevuld</translation>
    </message>
    <message>
        <source>a link to another link</source>
        <translation>een koppeling naar een andere koppeling</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>het is van een andere gebruiker</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Oefenen</translation>
    </message>
    <message>
        <source>the file server did not keep the line whole</source>
        <translation>de bestandsserver heeft de regel niet heel bewaard</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>het heeft ook nog een andere naam (een harde koppeling)</translation>
    </message>
    <message>
        <source>more users may use it than a file of Tallyroo&apos;s own</source>
        <translation>meer gebruikers mogen het gebruiken dan een bestand dat Tallyroo zelf maakt</translation>
    </message>
</context>
<context>
    <name>records::ReadOnlyFile</name>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>het is %1, geen gewoon bestand</translation>
    </message>
    <message>
        <source>reading stopped part way: %1</source>
        <translation>het lezen stopte halverwege: %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>een benoemde pipe</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>een tekenapparaat</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>een blokapparaat</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>geen bestand</translation>
    </message>
    <message>
        <source>only its first %1 were read, far more than any class&apos;s records</source>
        <translation>alleen de eerste %1 zijn gelezen, veel meer dan de gegevens van een klas</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Tallyroo Report</source>
        <translation>Tallyroo-overzicht</translation>
    </message>
    <message>
        <source>Files read: %1   Runs: %2   Children: %3   Lines not understood: %4   Runs with dates or times not understood: %5</source>
        <translation>Bestanden gelezen: %1   Rondes: %2   Kinderen: %3   Regels niet begrepen: %4   Rondes met onbegrepen datum of tijd: %5</translation>
    </message>
    <message>
        <source>Facts lines not used: %1</source>
        <translation>Sommenregels niet gebruikt: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Niet gelezen: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kan niet gelezen worden: %2.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>--csv and --facts write different tables; give one of them</source>
        <translation>--csv en --facts schrijven verschillende tabellen; geef er één</translation>
    </message>
    <message>
        <source>no grade book at %1.</source>
        <translation>geen cijferboek in %1.</translation>
    </message>
    <message>
        <source> nor at </source>
        <translation> en ook niet in </translation>
    </message>
    <message>
        <source>the CSV could not be written to standard output.</source>
        <translation>de CSV kon niet naar de standaarduitvoer geschreven worden.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>regel %1</translation>
    </message>
    <message>
        <source>%1 not understood: %2</source>
        <translation>%1 niet begrepen: %2</translation>
    </message>
    <message>
        <source>note: runs whose date or time could not be read: %1 (they are in the CSV as written)</source>
        <translation>let op: rondes waarvan datum of tijd niet gelezen kon worden: %1 (ze staan in de CSV zoals geschreven)</translation>
    </message>
    <message>
        <source>note: facts lines not understood: %1</source>
        <translation>let op: sommenregels niet begrepen: %1</translation>
    </message>
    <message>
        <source>note: facts lines whose run is in no grade book read: %1</source>
        <translation>let op: sommenregels waarvan de ronde in geen gelezen cijferboek staat: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>met once</source>
        <translation>één keer gezien</translation>
    </message>
    <message>
        <source>%1, right at the first try %2, median %3</source>
        <translation>%1, meteen goed %2, mediaan %3</translation>
    </message>
    <message>
        <source>right at the first try</source>
        <translation>meteen goed</translation>
    </message>
    <message>
        <source>right at try %1</source>
        <translation>goed bij poging %1</translation>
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
        <translation>let op: geen %1 naast de gelezen cijferboeken: de sommen van hun rondes zijn niet bewaard, of het bestand is verwijderd.</translation>
    </message>
    <message>
        <source>the folder holds no %1</source>
        <translation>de map bevat geen %1</translation>
    </message>
    <message>
        <source>(empty line)</source>
        <translation>(lege regel)</translation>
    </message>
    <message>
        <source>Start, %1</source>
        <translation>Begin, %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines not understood</source>
        <translation>
            <numerusform>%1: nog %n regel niet begrepen</numerusform>
            <numerusform>%1: nog %n regels niet begrepen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>met %n times</source>
        <translation>
            <numerusform>%n keer gezien</numerusform>
            <numerusform>%n keer gezien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not right, %n tries</source>
        <translation>
            <numerusform>niet goed, %n poging</numerusform>
            <numerusform>niet goed, %n pogingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the last %n times:</source>
        <translation>
            <numerusform>de laatste keer:</numerusform>
            <numerusform>de laatste %n keer:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (a line of %n bytes, too long to be a run)</source>
        <translation>
            <numerusform>... (een regel van %n byte, te lang voor een ronde)</numerusform>
            <numerusform>... (een regel van %n bytes, te lang voor een ronde)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (%n more characters)</source>
        <translation>
            <numerusform>... (nog %n teken)</numerusform>
            <numerusform>... (nog %n tekens)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies set aside: %1</source>
        <translation>Kopieën apart gezet: %1</translation>
    </message>
    <message>
        <source>Facts lines not understood: %1. Facts lines whose run is in no grade book read: %2. Facts lines set aside as copies of lines an earlier facts file holds: %3.</source>
        <translation>Sommenregels niet begrepen: %1. Sommenregels waarvan de ronde in geen gelezen cijferboek staat: %2. Sommenregels apart gezet als kopieën van regels uit een eerder sommenbestand: %3.</translation>
    </message>
    <message>
        <source>note: runs set aside as copies of runs an earlier grade book holds: %1</source>
        <translation>let op: rondes apart gezet als kopieën van rondes uit een eerder cijferboek: %1</translation>
    </message>
    <message>
        <source>note: facts lines set aside as copies of lines an earlier facts file holds: %1</source>
        <translation>let op: sommenregels apart gezet als kopieën van regels uit een eerder sommenbestand: %1</translation>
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
        <translation>Gebruik: tallyroo-report [PAD...]
         tallyroo-report --csv [PAD...]
         tallyroo-report --facts [PAD...]

Toont de rondes van elk kind in de cijferboeken van Tallyroo: een grafiek van
de scores door de tijd, een tabel van de rondes en een rooster van de sommen
die het kind kent (7 X 8, 9 - 4, ...). Cijferboeken worden alleen gelezen,
nooit veranderd.

Elk PAD is een cijferboek of een map. Een map staat voor elk
%1 erin, zodat een leerkracht de cijferboeken van de
computers van een klas in één map kan verzamelen, als
&quot;Tallyroo_Grade-Book (PC 7).TXT&quot; enzovoort. De rondes van één naam zijn van
één kind, uit welk bestand ze ook komen en hoe de hoofdletters of de
spaties eromheen ook zijn; het kind heet zoals in zijn laatste ronde. Een
ronde waarvan een eerder bestand de regel ook bevat (een twee keer
gekopieerd cijferboek) telt één keer, en zo ook haar sommen.

Zonder PAD wordt elk cijferboek gelezen dat Tallyroo voor deze gebruiker schrijft:
  %2

De sommen komen uit %5 naast elk cijferboek, waar
Tallyroo elke som van een ronde bewaart, en in een map uit elk
%6 (kopieën van een leerkracht). Een sommenregel telt
als de ronde die ze noemt in een gelezen cijferboek staat; zonder het bestand
ontbreken alleen de sommen.

Datums en tijden worden gelezen in de vormen van deze computer, en daarna in
die van een computer in Amerikaans Engels, zonder taalinstelling (C), in Brits
Engels of in een andere taal van Tallyroo (Duits, Frans, Spaans, Italiaans,
Braziliaans Portugees, Nederlands, Pools), want een cijferboek kan op een
andere computer geschreven zijn.

Alleen gewone bestanden worden gelezen: een benoemde pipe of een apparaat wordt
geweigerd. Een regel van meer dan %3 bytes is geen ronde; hij wordt ingekort
genoemd, met zijn lengte.

Opties:
  --csv       De rondes als CSV naar de standaarduitvoer schrijven; er gaat
              geen venster open. RFC 4180 in UTF-8, elke rij eindigt op CR LF:
              een kopregel, dan een rij per ronde, bestand na bestand. Worden
              er meerdere bestanden gelezen, dan noemt een eerste kolom, File,
              het bestand van elke ronde. Elke datum en tijd staat zoals
              geschreven en in ISO 8601 (2024-03-09, 16:05:12), dat laatste
              leeg waar het niet gelezen kon worden. Getallen zijn gewone
              getallen. Een tekst die begint met =, +, -, @ (ook na spaties),
              een tab of een regelterugloop, die een rekenblad voor een formule
              zou houden, begint in plaats daarvan met een apostrof, tussen
              aanhalingstekens: een naam als =HYPERLINK(...) blijft een naam.
              Elke niet begrepen regel wordt op de standaardfoutuitvoer genoemd
              met zijn regelnummer (de eerste %4 van elk bestand; de rest wordt
              geteld), en een opmerking daar telt de rondes waarvan datum of tijd
              niet gelezen kon worden.
  --facts     De sommen die elk kind gezien heeft als CSV naar de
              standaarduitvoer schrijven, zoals --csv de rondes schrijft: een
              rij per kind en som, met de kolommen Child, Operation (add,
              subtract, multiply, divide), First en Second (de getallen zoals
              getoond), Times met, Right at the first try, Median seconds (tot
              de eerste poging) en State: known (de laatste twee keer meteen
              goed binnen 3 seconden), right once (dus de enige keer: nog één
              keer om zeker te zijn), right but slow, of still missed (bij een
              van de laatste twee keer niet meteen goed). Met meer dan één
              cijferboek noemt een eerste kolom, File, die van de rondes van de
              som. Dezelfde bescherming tegen formules; niet gelezen bestanden
              en niet gebruikte sommenregels worden op de standaardfoutuitvoer
              gemeld.
  -h, --help  Deze hulp tonen.

De eigen opties van Qt, zoals -platform of -style, worden ook aanvaard.

Afsluitstatus: 0 als elk cijferboek en sommenbestand gelezen is (niet begrepen
regels inbegrepen), 1 als er een niet gelezen kon worden of er geen cijferboek
gevonden is (de andere worden toch getoond), 2 als de opdrachtregel fout is.
</translation>
    </message>
    <message>
        <source>Divided by %1</source>
        <translation>Gedeeld door %1</translation>
    </message>
    <message>
        <source>Second number %1</source>
        <translation>Tweede getal %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Uitkomst %1</translation>
    </message>
    <message>
        <source>First number %1</source>
        <translation>Eerste getal %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Optellen</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Aftrekken</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Vermenigvuldigen</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>plussommen</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>minsommen</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>keersommen</translation>
    </message>
    <message>
        <source>division</source>
        <translation>deelsommen</translation>
    </message>
    <message>
        <source>Rows: the answer. Columns: the number divided by. 56 ÷ 7 = 8 is in row 8, column 7.</source>
        <translation>Rijen: de uitkomst. Kolommen: het getal waardoor gedeeld wordt. 56 ÷ 7 = 8 staat in rij 8, kolom 7.</translation>
    </message>
    <message>
        <source>Rows: the first number. Columns: the second number.</source>
        <translation>Rijen: het eerste getal. Kolommen: het tweede getal.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts met lie beyond 0 to 12 (larger numbers or negative ones); they count in the list.</source>
        <translation>
            <numerusform>%n geziene som valt buiten 0 tot 12 (een groter of negatief getal); ze telt mee in de lijst.</numerusform>
            <numerusform>%n geziene sommen vallen buiten 0 tot 12 (grotere of negatieve getallen); ze tellen mee in de lijst.</numerusform>
        </translation>
    </message>
    <message>
        <source>What goes on paper?</source>
        <translation>Wat komt er op papier?</translation>
    </message>
    <message>
        <source>The page of %1 only, for their &amp;parents</source>
        <translation>Alleen de pagina van %1, voor de &amp;ouders</translation>
    </message>
    <message>
        <source>The &amp;class: its grids and the table of the children</source>
        <translation>De &amp;klas: de roosters en de tabel van de kinderen</translation>
    </message>
    <message>
        <source>The class, then a page for &amp;every child</source>
        <translation>De klas en dan een pagina voor &amp;elk kind</translation>
    </message>
    <message numerus="yes">
        <source>%n runs were set aside: an earlier grade book read holds the same lines, so the file is a copy, or holds one. Each run counts once.</source>
        <translation>
            <numerusform>%n ronde is apart gezet: een eerder gelezen cijferboek bevat dezelfde regels, dus het bestand is een kopie, of bevat er een. Elke ronde telt één keer.</numerusform>
            <numerusform>%n rondes zijn apart gezet: een eerder gelezen cijferboek bevat dezelfde regels, dus het bestand is een kopie, of bevat er een. Elke ronde telt één keer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by another pupil: %1</source>
        <translation>Gemaakt door een andere leerling: %1</translation>
    </message>
    <message>
        <source>%1 is named for %2 but was made by %3.</source>
        <translation>%1 draagt de naam van %2, maar is gemaakt door %3.</translation>
    </message>
</context>
<context>
    <name>report::ChildrenModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Sommen</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Sommen gekend</translation>
    </message>
    <message>
        <source>Facts still missed</source>
        <translation>Sommen nog fout</translation>
    </message>
    <message>
        <source>Facts right but slow</source>
        <translation>Sommen goed maar langzaam</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Gekend</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Nog fout</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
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
        <translation>van %1 die hem zagen: %2 %3, %4 %5, %6 %7, %8 %9</translation>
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
        <translation>%1: nog door geen enkel kind gezien</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n children know it</source>
        <translation>
            <numerusform>%n kind kent hem</numerusform>
            <numerusform>%n kinderen kennen hem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still miss it</source>
        <translation>
            <numerusform>%n doet hem nog fout</numerusform>
            <numerusform>%n doen hem nog fout</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ClassView</name>
    <message>
        <source>Operations of the class</source>
        <translation>Bewerkingen van de klas</translation>
    </message>
    <message>
        <source>Children who still miss the fact chosen</source>
        <translation>Kinderen die de gekozen som nog fout doen</translation>
    </message>
    <message>
        <source>Each cell: ✓ how many children know the fact, ✗ how many still miss it; its colours, left to right, the share of the children who met it in each state:</source>
        <translation>Elk vak: ✓ hoeveel kinderen de som kennen, ✗ hoeveel hem nog fout doen; de kleuren, van links naar rechts, het deel van de kinderen die hem zagen in elke stand:</translation>
    </message>
    <message>
        <source>Children who still &amp;miss it</source>
        <translation>Kinderen die hem nog &amp;fout doen</translation>
    </message>
    <message>
        <source>%1 facts of the class</source>
        <translation>Sommen van de klas: %1</translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation>Geen cijferboek geopend.</translation>
    </message>
    <message>
        <source>No problems of the runs read were found. Tallyroo keeps every problem of a run in %1 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Er zijn geen sommen van de gelezen rondes gevonden. Tallyroo bewaart elke som van een ronde in %1 naast het cijferboek; oudere rondes, of rondes waarvan het bestand verwijderd is, hebben er geen.</translation>
    </message>
    <message>
        <source>%1 = %2: %3; %4.</source>
        <translation>%1 = %2: %3; %4.</translation>
    </message>
    <message>
        <source>%1: no child has met it yet.</source>
        <translation>%1: nog door geen enkel kind gezien.</translation>
    </message>
    <message>
        <source>Choose a fact in the grid to see who still misses it.</source>
        <translation>Kies een som in het rooster om te zien wie hem nog fout doet.</translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>De klas: de sommen van %n kind</numerusform>
            <numerusform>De klas: de sommen van %n kinderen</numerusform>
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
        <translation>Gekend: de laatste twee keer meteen goed binnen 3 seconden</translation>
    </message>
    <message>
        <source>Still missed: not right at the first try in one of the last two times</source>
        <translation>Nog fout: bij een van de laatste twee keer niet meteen goed</translation>
    </message>
    <message>
        <source>Not met yet: never tried</source>
        <translation>Nog niet gezien: nooit geprobeerd</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>Right once: right at the first try within 3 seconds the only time; one more to be sure</source>
        <translation>Eén keer goed: de enige keer meteen goed binnen 3 seconden; nog één keer om zeker te zijn</translation>
    </message>
    <message>
        <source>Right but slow: right at the first try, but more than 3 seconds in one of the last two times</source>
        <translation>Goed maar langzaam: meteen goed, maar bij een van de laatste twee keer meer dan 3 seconden</translation>
    </message>
</context>
<context>
    <name>report::FactsView</name>
    <message>
        <source>Operations</source>
        <translation>Bewerkingen</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation>Sommen: %1</translation>
    </message>
    <message>
        <source>Facts to practise next</source>
        <translation>Hierna oefenen</translation>
    </message>
    <message>
        <source>Facts to &amp;practise next</source>
        <translation>Hierna &amp;oefenen</translation>
    </message>
    <message>
        <source>No child is chosen.</source>
        <translation>Geen kind gekozen.</translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Er zijn geen sommen van de rondes van %1 gevonden. Tallyroo bewaart elke som van een ronde in %2 naast het cijferboek; oudere rondes, of rondes waarvan het bestand verwijderd is, hebben er geen.</translation>
    </message>
    <message>
        <source>Facts of %1</source>
        <translation>Sommen van %1</translation>
    </message>
    <message>
        <source>%1 = %2, %3: %4. Last time: %5.</source>
        <translation>%1 = %2, %3: %4. Laatste keer: %5.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Choose a fact in the grid to see how it went; the pointer on a fact shows each time.</source>
        <translation>Kies een som in het rooster om te zien hoe het ging; de aanwijzer op een som toont elke keer.</translation>
    </message>
    <message>
        <source>Known: right at the first try within %1 s, the last two times.</source>
        <translation>Gekend: de laatste twee keer meteen goed, binnen %1 s.</translation>
    </message>
    <message>
        <source>Known: right at the first try within %1 s, the last two times (later than 3 s for this child&apos;s slower typing).</source>
        <translation>Gekend: de laatste twee keer meteen goed, binnen %1 s (later dan 3 s, omdat dit kind langzamer typt).</translation>
    </message>
</context>
<context>
    <name>report::KnownFactsChart</name>
    <message>
        <source>Facts known, week by week</source>
        <translation>Sommen gekend, week na week</translation>
    </message>
    <message>
        <source>week of %1: %2</source>
        <translation>week van %1: %2</translation>
    </message>
    <message>
        <source>%1 known now. %2.</source>
        <translation>Nu %1 gekend. %2.</translation>
    </message>
    <message>
        <source>Facts known, week by week: %1 now</source>
        <translation>Sommen gekend, week na week: nu %1</translation>
    </message>
</context>
<context>
    <name>report::NotUnderstoodPanel</name>
    <message>
        <source>Lines not understood</source>
        <translation>Regels niet begrepen</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, regel %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Regel %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lines not &amp;understood: %1</source>
        <translation>Regels niet &amp;begrepen: %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines of %1</source>
        <translation>
            <numerusform>... en nog %n regel van %1</numerusform>
            <numerusform>... en nog %n regels van %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::OperationGridPage</name>
    <message>
        <source>No %1 met yet.</source>
        <translation>Nog geen %1 gezien.</translation>
    </message>
</context>
<context>
    <name>report::ReadingPanel</name>
    <message>
        <source>Reading the grade books</source>
        <translation>De cijferboeken worden gelezen</translation>
    </message>
    <message>
        <source>Reading the grade books and their facts: %1 of %2</source>
        <translation>De cijferboeken en hun sommen worden gelezen: %1 van %2</translation>
    </message>
    <message>
        <source>Reading the grade books and their facts</source>
        <translation>De cijferboeken en hun sommen worden gelezen</translation>
    </message>
</context>
<context>
    <name>report::ReportPaper</name>
    <message>
        <source>1 run, on %1.</source>
        <translation>1 ronde, op %1.</translation>
    </message>
    <message>
        <source>Latest score %1 %, best %2 %.</source>
        <translation>Laatste score %1 %, beste %2 %.</translation>
    </message>
    <message>
        <source>Facts met: %1; %2.</source>
        <translation>Sommen gezien: %1; %2.</translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found, so there are no facts to show. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Er zijn geen sommen van de rondes van %1 gevonden, dus er zijn geen sommen om te tonen. Tallyroo bewaart elke som van een ronde in %2 naast het cijferboek; oudere rondes, of rondes waarvan het bestand verwijderd is, hebben er geen.</translation>
    </message>
    <message>
        <source>Facts to practise next, weakest first:</source>
        <translation>Hierna oefenen, de zwakste eerst:</translation>
    </message>
    <message>
        <source>No problems of the runs read were found. Tallyroo keeps every problem of a run in %1 beside the grade book.</source>
        <translation>Er zijn geen sommen van de gelezen rondes gevonden. Tallyroo bewaart elke som van een ronde in %1 naast het cijferboek.</translation>
    </message>
    <message>
        <source>Each cell: ✓ how many children know the fact, ✗ how many still miss it; its colours, left to right, the share of the children who met it in each state.</source>
        <translation>Elk vak: ✓ hoeveel kinderen de som kennen, ✗ hoeveel hem nog fout doen; de kleuren, van links naar rechts, het deel van de kinderen die hem zagen in elke stand.</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Gekend</translation>
    </message>
    <message>
        <source>Right once</source>
        <translation>Eén keer goed</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Goed maar langzaam</translation>
    </message>
    <message>
        <source>Still missed</source>
        <translation>Nog fout</translation>
    </message>
    <message>
        <source>The children, with their facts</source>
        <translation>De kinderen en hun sommen</translation>
    </message>
    <message>
        <source>The children, with their facts (continued)</source>
        <translation>De kinderen en hun sommen (vervolg)</translation>
    </message>
    <message>
        <source>%1 known, %2 right once, %3 right but slow, %4 still missed</source>
        <translation>%1 gekend, %2 één keer goed, %3 goed maar langzaam, %4 nog fout</translation>
    </message>
    <message>
        <source>No %1 met yet.</source>
        <translation>Nog geen %1 gezien.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, from %1 to %2.</source>
        <translation>
            <numerusform>%n ronde, van %1 tot %2.</numerusform>
            <numerusform>%n rondes, van %1 tot %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>De klas: de sommen van %n kind</numerusform>
            <numerusform>De klas: de sommen van %n kinderen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message>
        <source>Status bar</source>
        <translation>Statusbalk</translation>
    </message>
    <message>
        <source>Window size grip</source>
        <translation>Greep voor de venstergrootte</translation>
    </message>
    <message>
        <source>Tallyroo Report</source>
        <translation>Tallyroo-overzicht</translation>
    </message>
    <message>
        <source>Divider between the children and the runs</source>
        <translation>Scheiding tussen de kinderen en de rondes</translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation>Geen cijferboek geopend.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menubalk</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open Grade Books...</source>
        <translation>Cijferboeken &amp;openen...</translation>
    </message>
    <message>
        <source>Open &amp;Folder of Grade Books...</source>
        <translation>&amp;Map met cijferboeken openen...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Als CSV &amp;exporteren...</translation>
    </message>
    <message>
        <source>Save &amp;Chart as PNG...</source>
        <translation>&amp;Grafiek als PNG opslaan...</translation>
    </message>
    <message>
        <source>Save F&amp;acts as PNG...</source>
        <translation>&amp;Sommen als PNG opslaan...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Sort &amp;Children By</source>
        <translation>&amp;Kinderen sorteren op</translation>
    </message>
    <message>
        <source>Sort &amp;Runs By</source>
        <translation>&amp;Rondes sorteren op</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinderen</translation>
    </message>
    <message>
        <source>C&amp;hildren</source>
        <translation>&amp;Kinderen</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>&amp;Runs, newest first</source>
        <translation>&amp;Rondes, nieuwste eerst</translation>
    </message>
    <message>
        <source>Divider between the chart and the runs</source>
        <translation>Scheiding tussen de grafiek en de rondes</translation>
    </message>
    <message>
        <source>&amp;Scores and runs</source>
        <translation>S&amp;cores en rondes</translation>
    </message>
    <message>
        <source>F&amp;acts</source>
        <translation>&amp;Sommen</translation>
    </message>
    <message>
        <source>There is no grade book yet. Tallyroo writes one when a child finishes a run, at
%1

Choose one with File &gt; Open Grade Books, or a folder of them with File &gt; Open Folder of Grade Books.</source>
        <translation>Er is nog geen cijferboek. Tallyroo schrijft er een als een kind een ronde afmaakt, in
%1

Kies er een met Bestand &gt; Cijferboeken openen, of een map met Bestand &gt; Map met cijferboeken openen.</translation>
    </message>
    <message>
        <source>
or, when that folder cannot be written, at
</source>
        <translation>
of, als die map niet beschrijfbaar is, in
</translation>
    </message>
    <message>
        <source>%1 - Tallyroo Report</source>
        <translation>%1 - Tallyroo-overzicht</translation>
    </message>
    <message>
        <source>%1

Choose another grade book with File &gt; Open Grade Books.</source>
        <translation>%1

Kies een ander cijferboek met Bestand &gt; Cijferboeken openen.</translation>
    </message>
    <message>
        <source>%1 holds no runs yet.</source>
        <translation>%1 bevat nog geen rondes.</translation>
    </message>
    <message>
        <source>These grade books hold no runs yet.</source>
        <translation>Deze cijferboeken bevatten nog geen rondes.</translation>
    </message>
    <message>
        <source>The CSV could not be written to %1: %2.</source>
        <translation>De CSV kon niet naar %1 geschreven worden: %2.</translation>
    </message>
    <message>
        <source>Runs exported to %1</source>
        <translation>Rondes geëxporteerd naar %1</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>De grafiek kon niet als %1 opgeslagen worden.</translation>
    </message>
    <message>
        <source>Chart saved as %1</source>
        <translation>Grafiek opgeslagen als %1</translation>
    </message>
    <message>
        <source>The facts could not be saved as %1.</source>
        <translation>De sommen konden niet als %1 opgeslagen worden.</translation>
    </message>
    <message>
        <source>Facts saved as %1</source>
        <translation>Sommen opgeslagen als %1</translation>
    </message>
    <message>
        <source>Open Grade Books</source>
        <translation>Cijferboeken openen</translation>
    </message>
    <message>
        <source>Grade books (*.TXT *.txt);;All files (*)</source>
        <translation>Cijferboeken (*.TXT *.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Open Folder of Grade Books</source>
        <translation>Map met cijferboeken openen</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Als CSV exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Grafiek als PNG opslaan</translation>
    </message>
    <message>
        <source>Save Facts as PNG</source>
        <translation>Sommen als PNG opslaan</translation>
    </message>
    <message>
        <source>%1 %2.png</source>
        <translation>%1 %2.png</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Oplopend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Aflopend</translation>
    </message>
    <message numerus="yes">
        <source>%n grade books - Tallyroo Report</source>
        <translation>
            <numerusform>%n cijferboek - Tallyroo-overzicht</numerusform>
            <numerusform>%n cijferboeken - Tallyroo-overzicht</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Fac&amp;ts CSV...</source>
        <translation>Sommen als CSV expor&amp;teren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Als &amp;PDF exporteren...</translation>
    </message>
    <message>
        <source>Scores, facts or the class</source>
        <translation>Scores, sommen of de klas</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>K&amp;las</translation>
    </message>
    <message>
        <source>The facts could not be written to %1: %2.</source>
        <translation>De sommen konden niet naar %1 geschreven worden: %2.</translation>
    </message>
    <message>
        <source>Facts exported to %1</source>
        <translation>Sommen geëxporteerd naar %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2.</source>
        <translation>De PDF kon niet naar %1 geschreven worden: %2.</translation>
    </message>
    <message>
        <source>PDF saved as %1</source>
        <translation>PDF opgeslagen als %1</translation>
    </message>
    <message>
        <source>Export Facts CSV</source>
        <translation>Sommen als CSV exporteren</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exporteren</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>Overzicht %1.pdf</translation>
    </message>
    <message>
        <source>class report.pdf</source>
        <translation>Overzicht klas.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Het overzicht kon niet afgedrukt worden.</translation>
    </message>
</context>
<context>
    <name>report::RunsModel</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grens</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Bewerkingen</translation>
    </message>
    <message>
        <source>Negatives</source>
        <translation>Negatief</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
</context>
<context>
    <name>report::ScoreChartView</name>
    <message>
        <source>no operation</source>
        <translation>geen bewerking</translation>
    </message>
    <message>
        <source>, negative numbers</source>
        <translation>, negatieve getallen</translation>
    </message>
    <message>
        <source>, times table %1</source>
        <translation>, tafel van %1</translation>
    </message>
    <message>
        <source>%1 %2
%3 %: %4 of %5
%6</source>
        <translation>%1 %2
%3 %: %4 van %5
%6</translation>
    </message>
    <message>
        <source>Score chart</source>
        <translation>Scoregrafiek</translation>
    </message>
    <message>
        <source>Run, in the file&apos;s order (dates not understood: %1)</source>
        <translation>Ronde, in de volgorde van het bestand (datums niet begrepen: %1)</translation>
    </message>
    <message>
        <source>Score of each run: %1</source>
        <translation>Score van elke ronde: %1</translation>
    </message>
    <message>
        <source>No runs</source>
        <translation>Geen rondes</translation>
    </message>
    <message>
        <source>%1: runs %2, from %3 to %4, latest score %5 %</source>
        <translation>%1: %2 rondes, van %3 tot %4, laatste score %5 %</translation>
    </message>
    <message>
        <source>, practice of the child&apos;s own facts</source>
        <translation>, oefenen van de eigen sommen</translation>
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
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>No face</source>
        <translation>Geen gezicht</translation>
    </message>
</context>
</TS>
