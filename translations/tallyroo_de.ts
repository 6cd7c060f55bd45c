<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Höchste Zahl</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Who is practising</source>
        <translation>Wer übt</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>tallyroo: ignoring the argument &quot;%1&quot; (see tallyroo --help)
</source>
        <translation>tallyroo: das Argument „%1“ wird übergangen (siehe tallyroo --help)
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
        <translation>Aufruf: tallyroo [--help | --version | --grade-book]

Rechenkarten für Kinder: eine Aufgabe nach der anderen; das Kind tippt die
Antwort ein und drückt die Eingabetaste, und ein Punktestand zählt mit.

  -h, --help        diese Hilfe zeigen und beenden
      --version     die Version zeigen und beenden
      --grade-book  zeigen, wo die nächste Runde dieses Benutzers notiert würde, und beenden

Das Notenbuch, Tallyroo_Grade-Book.TXT, liegt in dem Ordner, den GradeBook/Folder
in ~/.config/Tallyroo/Tallyroo.conf oder /etc/xdg/Tallyroo/Tallyroo.conf nennt (mit
GradeBook/Files=PerUser hat dort jeder Benutzer eigene Dateien, etwa
&quot;Tallyroo_Grade-Book (kid1).TXT&quot;); ohne diese Angabe neben dem Programm, wenn es
nicht installiert ist, sonst im Datenordner des Benutzers (~/.local/share/Tallyroo).
Kann ein Ordner nicht beschrieben werden, wird der nächste genommen.

Die eigenen Optionen von Qt wie -platform, -style, -display oder -session mit ihren
Werten werden an Qt weitergegeben. Jedes andere Argument ist ein Fehler
(Rückgabewert 2), gemeldet, bevor ein Bildschirm angefordert wird.
</translation>
    </message>
    <message>
        <source>Try tallyroo --help.</source>
        <translation>Mehr dazu: tallyroo --help.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
</context>
<context>
    <name>faces</name>
    <message>
        <source>Plain face</source>
        <translation>Ruhiges Gesicht</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Lächelndes Gesicht</translation>
    </message>
    <message>
        <source>Grinning face</source>
        <translation>Grinsendes Gesicht</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Trauriges Gesicht</translation>
    </message>
    <message>
        <source>Beaming face</source>
        <translation>Strahlendes Gesicht</translation>
    </message>
</context>
<context>
    <name>facts</name>
    <message>
        <source>negative %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 geteilt durch %2</translation>
    </message>
    <message>
        <source>known</source>
        <translation>gekonnt</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>richtig, aber langsam</translation>
    </message>
    <message>
        <source>still missed</source>
        <translation>noch nicht sicher</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>noch nicht geübt</translation>
    </message>
    <message>
        <source>right once</source>
        <translation>einmal richtig</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
</context>
<context>
    <name>main_window::TextToSpeechSpeaker</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation>Es ist keine Sprachausgabe installiert.</translation>
    </message>
    <message>
        <source>The speech engine does not work.</source>
        <translation>Die Sprachausgabe funktioniert nicht.</translation>
    </message>
</context>
<context>
    <name>main_window::frmTallyroo</name>
    <message>
        <source>Add, Subtract, Multiply, Divide</source>
        <translation>Plus, Minus, Mal, Geteilt</translation>
    </message>
    <message>
        <source>Label1</source>
        <translation>Label1</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>+ Addition</source>
        <translation>+ Plusrechnen</translation>
    </message>
    <message>
        <source>- Subtraction</source>
        <translation>- Minusrechnen</translation>
    </message>
    <message>
        <source>x Multiplication</source>
        <translation>x Malrechnen</translation>
    </message>
    <message>
        <source>÷ Division</source>
        <translation>÷ Geteiltrechnen</translation>
    </message>
    <message>
        <source>-1 Allow Negative Numbers</source>
        <translation>-1 Negative Zahlen erlauben</translation>
    </message>
    <message>
        <source>Multiplication Tables</source>
        <translation>Einmaleins</translation>
    </message>
    <message>
        <source>Turn Off  X Tables</source>
        <translation>Einmaleins ausschalten</translation>
    </message>
    <message>
        <source>%1 Times</source>
        <translation>%1er-Reihe</translation>
    </message>
    <message>
        <source>Set Number Upper Limit</source>
        <translation>Höchste Zahl festlegen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Taschenrechner</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Read Problems Aloud</source>
        <translation>Aufgaben vorlesen</translation>
    </message>
    <message>
        <source>Says each new problem, the verdict and the score</source>
        <translation>Liest jede neue Aufgabe, das Ergebnis und den Punktestand vor</translation>
    </message>
    <message>
        <source>&amp;Practise My Facts…</source>
        <translation>Meine Aufgaben &amp;üben…</translation>
    </message>
    <message>
        <source>&amp;My Facts…</source>
        <translation>&amp;Meine Aufgaben…</translation>
    </message>
    <message>
        <source>Number Pad</source>
        <translation>Ziffernblock</translation>
    </message>
    <message>
        <source>Keys on screen, to answer with the mouse or by touch</source>
        <translation>Tasten auf dem Bildschirm, um mit der Maus oder durch Tippen zu antworten</translation>
    </message>
</context>
<context>
    <name>my_facts_window::MyFactsModel</name>
    <message>
        <source>I know it</source>
        <translation>Das kann ich</translation>
    </message>
    <message>
        <source>I am learning it</source>
        <translation>Das lerne ich noch</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>noch nicht geübt</translation>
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
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>My Facts</source>
        <translation>Meine Aufgaben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Whose facts shall I show?</source>
        <translation>Wessen Aufgaben soll ich zeigen?</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>%1 I know it     %2 I am learning it</source>
        <translation>%1 Das kann ich     %2 Das lerne ich noch</translation>
    </message>
    <message numerus="yes">
        <source>You know %1 of %n facts.</source>
        <translation>
            <numerusform>Du kannst %1 von %n Aufgabe.</numerusform>
            <numerusform>Du kannst %1 von %n Aufgaben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new this week!</source>
        <translation>
            <numerusform>%n neue diese Woche!</numerusform>
            <numerusform>%n neue diese Woche!</numerusform>
        </translation>
    </message>
    <message>
        <source>My Facts: %1</source>
        <translation>Meine Aufgaben: %1</translation>
    </message>
</context>
<context>
    <name>number_pad::NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>Ziffernblock</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>Bindestrich</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
</context>
<context>
    <name>quiz</name>
    <message>
        <source>About Tallyroo   -- Version %1</source>
        <translation>Über Tallyroo   -- Version %1</translation>
    </message>
    <message>
        <source>Tallyroo acts much like flash cards.</source>
        <translation>Tallyroo funktioniert wie Rechenkarten.</translation>
    </message>
    <message>
        <source>If you want to increase the complexity, set a higher number limit.</source>
        <translation>Für schwierigere Aufgaben stelle eine höhere Zahl als Grenze ein.</translation>
    </message>
    <message>
        <source>Set it lower to reduce complexity.  The default setting is 8.</source>
        <translation>Eine niedrigere Grenze macht sie leichter.  Voreingestellt ist 8.</translation>
    </message>
    <message>
        <source>Individual math operations (plus, minus, multiply, divide) can be turned off.</source>
        <translation>Einzelne Rechenarten (plus, minus, mal, geteilt) lassen sich ausschalten.</translation>
    </message>
    <message>
        <source>Negative numbers can be turned on as an option.</source>
        <translation>Negative Zahlen lassen sich dazuschalten.</translation>
    </message>
    <message>
        <source>Tallyroo was made by the Tallyroo developers for children learning arithmetic.</source>
        <translation>Tallyroo wurde von den Tallyroo-Entwicklern für Kinder gemacht, die rechnen lernen.</translation>
    </message>
    <message>
        <source>Its makers hope it helps every child enjoy numbers.</source>
        <translation>Sie hoffen, dass es jedem Kind Freude an Zahlen macht.</translation>
    </message>
    <message>
        <source>SO, YOU WANT TO CHEAT!!</source>
        <translation>SO, DU WILLST SCHUMMELN!!</translation>
    </message>
    <message>
        <source>Caught You!</source>
        <translation>Erwischt!</translation>
    </message>
    <message>
        <source>Could Not Find Windows Calculator</source>
        <translation>Kein Taschenrechner gefunden</translation>
    </message>
    <message>
        <source>The grade book could not be written in:
%1</source>
        <translation>Das Notenbuch konnte hier nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>The problems of this run could not be kept in:
%1: %2</source>
        <translation>Die Aufgaben dieser Runde konnten hier nicht gespeichert werden:
%1: %2</translation>
    </message>
    <message>
        <source>This run was recorded in:
%1</source>
        <translation>Diese Runde wurde hier notiert:
%1</translation>
    </message>
    <message>
        <source>There is no folder to keep it in.</source>
        <translation>Es gibt keinen Ordner, in dem sie gespeichert werden kann.</translation>
    </message>
    <message>
        <source>This run could not be recorded in the grade book.

%1</source>
        <translation>Diese Runde konnte nicht im Notenbuch notiert werden.

%1</translation>
    </message>
    <message>
        <source>Enter Upper Limit Number</source>
        <translation>Höchste Zahl eingeben</translation>
    </message>
    <message>
        <source>Current Setting is: %1</source>
        <translation>Zurzeit eingestellt: %1</translation>
    </message>
    <message>
        <source>Input Your Name</source>
        <translation>Wie heißt du?</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Check Answer *</source>
        <translation>Prüfen *</translation>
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
        <translation>%1er</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer, Try Again</source>
        <translation>Leider falsch, versuch es noch einmal</translation>
    </message>
    <message>
        <source>Sorry, The Correct Answer is: %1</source>
        <translation>Leider falsch. Richtig ist: %1</translation>
    </message>
    <message>
        <source>Correct, Way to Go</source>
        <translation>Richtig, weiter so!</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 equals</source>
        <comment>a problem said in words</comment>
        <translation>%1 ist</translation>
    </message>
    <message>
        <source>Score %1 percent</source>
        <translation>Punktestand %1 Prozent</translation>
    </message>
    <message>
        <source>Do You Want To Mix Up The %1 Problems?</source>
        <translation>Sollen die %1-Aufgaben gemischt werden?</translation>
    </message>
    <message>
        <source>Order or Mix Up</source>
        <translation>Der Reihe nach oder gemischt</translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book, but there is no folder to keep it in.</source>
        <translation>Tallyroo führt ein Notenbuch mit den Ergebnissen, aber es gibt keinen Ordner dafür.</translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book in %1.</source>
        <translation>Tallyroo führt ein Notenbuch mit den Ergebnissen in %1.</translation>
    </message>
    <message>
        <source>Who Is Practising?</source>
        <translation>Wer übt?</translation>
    </message>
    <message>
        <source>(Some facts could not be read)</source>
        <translation>(Einige Aufgaben konnten nicht gelesen werden)</translation>
    </message>
    <message>
        <source>(No facts kept yet: a fresh start)</source>
        <translation>(Noch nichts gespeichert: ein neuer Anfang)</translation>
    </message>
    <message>
        <source>OK *</source>
        <translation>OK *</translation>
    </message>
    <message>
        <source>Check Answer **</source>
        <translation>Prüfen **</translation>
    </message>
    <message>
        <source>New fact: %1 = %2!</source>
        <translation>Neu gelernt: %1 = %2!</translation>
    </message>
    <message>
        <source>You know every one of these facts! None is due today.</source>
        <translation>Du kannst alle diese Aufgaben! Heute ist keine fällig.</translation>
    </message>
    <message>
        <source>(Type your name first)</source>
        <translation>(Tipp zuerst deinen Namen ein)</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>sie hat sich beim Öffnen verändert</translation>
    </message>
    <message>
        <source>a link made by another user</source>
        <translation>eine Verknüpfung eines anderen Benutzers</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>den Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is locked by another program</source>
        <translation>ein anderes Programm hat sie gesperrt</translation>
    </message>
    <message>
        <source>, and what went out of it could not be taken back (%1)</source>
        <translation>, und das schon Geschriebene ließ sich nicht zurücknehmen (%1)</translation>
    </message>
    <message>
        <source>Doing OK, Keep On Trying.</source>
        <translation>Ganz ordentlich, bleib dran.</translation>
    </message>
    <message>
        <source>Doing Good!</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>Super gemacht!</translation>
    </message>
    <message>
        <source>Excellent Almost Perfect!</source>
        <translation>Ausgezeichnet, fast perfekt!</translation>
    </message>
    <message>
        <source>Perfect, Outstanding Job!</source>
        <translation>Perfekt, hervorragende Arbeit!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtr</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Div</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Neg Num</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Name Not Entered</source>
        <translation>Kein Name eingegeben</translation>
    </message>
    <message>
        <source>a link to another link</source>
        <translation>eine Verknüpfung auf eine weitere Verknüpfung</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>sie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>the file server did not keep the line whole</source>
        <translation>der Dateiserver hat die Zeile nicht vollständig behalten</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>sie hat noch einen anderen Namen (eine harte Verknüpfung)</translation>
    </message>
    <message>
        <source>more users may use it than a file of Tallyroo&apos;s own</source>
        <translation>mehr Benutzer dürfen sie verwenden als eine Datei, die Tallyroo selbst anlegt</translation>
    </message>
</context>
<context>
    <name>records::ReadOnlyFile</name>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>es ist %1, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>reading stopped part way: %1</source>
        <translation>das Lesen brach mittendrin ab: %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>only its first %1 were read, far more than any class&apos;s records</source>
        <translation>nur die ersten %1 wurden gelesen, weit mehr als die Aufzeichnungen einer Klasse</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Tallyroo Report</source>
        <translation>Tallyroo-Bericht</translation>
    </message>
    <message>
        <source>Files read: %1   Runs: %2   Children: %3   Lines not understood: %4   Runs with dates or times not understood: %5</source>
        <translation>Dateien gelesen: %1   Runden: %2   Kinder: %3   Zeilen nicht verstanden: %4   Runden mit unverständlichem Datum oder Uhrzeit: %5</translation>
    </message>
    <message>
        <source>Facts lines not used: %1</source>
        <translation>Aufgabenzeilen nicht verwendet: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Nicht gelesen: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>--csv and --facts write different tables; give one of them</source>
        <translation>--csv und --facts schreiben verschiedene Tabellen; bitte nur eine davon angeben</translation>
    </message>
    <message>
        <source>no grade book at %1.</source>
        <translation>kein Notenbuch unter %1.</translation>
    </message>
    <message>
        <source> nor at </source>
        <translation> und nicht unter </translation>
    </message>
    <message>
        <source>the CSV could not be written to standard output.</source>
        <translation>die CSV-Daten konnten nicht auf die Standardausgabe geschrieben werden.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1 not understood: %2</source>
        <translation>%1 nicht verstanden: %2</translation>
    </message>
    <message>
        <source>note: runs whose date or time could not be read: %1 (they are in the CSV as written)</source>
        <translation>Hinweis: Runden, deren Datum oder Uhrzeit nicht gelesen werden konnte: %1 (sie stehen so in der CSV, wie sie geschrieben wurden)</translation>
    </message>
    <message>
        <source>note: facts lines not understood: %1</source>
        <translation>Hinweis: Aufgabenzeilen nicht verstanden: %1</translation>
    </message>
    <message>
        <source>note: facts lines whose run is in no grade book read: %1</source>
        <translation>Hinweis: Aufgabenzeilen, deren Runde in keinem gelesenen Notenbuch steht: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>met once</source>
        <translation>einmal geübt</translation>
    </message>
    <message>
        <source>%1, right at the first try %2, median %3</source>
        <translation>%1, beim ersten Versuch richtig: %2, Median %3</translation>
    </message>
    <message>
        <source>right at the first try</source>
        <translation>beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>right at try %1</source>
        <translation>beim %1. Versuch richtig</translation>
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
        <translation>Hinweis: keine %1 neben den gelesenen Notenbüchern: Die Aufgaben ihrer Runden wurden nicht gespeichert, oder die Datei wurde gelöscht.</translation>
    </message>
    <message>
        <source>the folder holds no %1</source>
        <translation>der Ordner enthält keine %1</translation>
    </message>
    <message>
        <source>(empty line)</source>
        <translation>(leere Zeile)</translation>
    </message>
    <message>
        <source>Start, %1</source>
        <translation>Beginn, %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines not understood</source>
        <translation>
            <numerusform>%1: %n weitere Zeile nicht verstanden</numerusform>
            <numerusform>%1: %n weitere Zeilen nicht verstanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>met %n times</source>
        <translation>
            <numerusform>%n-mal geübt</numerusform>
            <numerusform>%n-mal geübt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not right, %n tries</source>
        <translation>
            <numerusform>nicht richtig, %n Versuch</numerusform>
            <numerusform>nicht richtig, %n Versuche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the last %n times:</source>
        <translation>
            <numerusform>das letzte Mal:</numerusform>
            <numerusform>die letzten %n Male:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (a line of %n bytes, too long to be a run)</source>
        <translation>
            <numerusform>... (eine Zeile von %n Byte, zu lang für eine Runde)</numerusform>
            <numerusform>... (eine Zeile von %n Byte, zu lang für eine Runde)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (%n more characters)</source>
        <translation>
            <numerusform>... (%n weiteres Zeichen)</numerusform>
            <numerusform>... (%n weitere Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies set aside: %1</source>
        <translation>Kopien beiseitegelegt: %1</translation>
    </message>
    <message>
        <source>Facts lines not understood: %1. Facts lines whose run is in no grade book read: %2. Facts lines set aside as copies of lines an earlier facts file holds: %3.</source>
        <translation>Aufgabenzeilen nicht verstanden: %1. Aufgabenzeilen, deren Runde in keinem gelesenen Notenbuch steht: %2. Aufgabenzeilen, die als Kopien von Zeilen einer früheren Aufgabendatei beiseitegelegt wurden: %3.</translation>
    </message>
    <message>
        <source>note: runs set aside as copies of runs an earlier grade book holds: %1</source>
        <translation>Hinweis: Runden, die als Kopien von Runden eines früheren Notenbuchs beiseitegelegt wurden: %1</translation>
    </message>
    <message>
        <source>note: facts lines set aside as copies of lines an earlier facts file holds: %1</source>
        <translation>Hinweis: Aufgabenzeilen, die als Kopien von Zeilen einer früheren Aufgabendatei beiseitegelegt wurden: %1</translation>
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
        <translation>Aufruf: tallyroo-report [PFAD...]
        tallyroo-report --csv [PFAD...]
        tallyroo-report --facts [PFAD...]

Zeigt die Runden jedes Kindes aus Tallyroo-Notenbüchern: ein Diagramm der Punkte
im Lauf der Zeit, eine Tabelle der Runden und ein Raster der Aufgaben, die das
Kind kann (7 X 8, 9 - 4, ...). Notenbücher werden nur gelesen, nie verändert.

Jeder PFAD ist ein Notenbuch oder ein Ordner. Ein Ordner steht für jede
%1 darin; so kann eine Lehrkraft die Notenbücher
der Computer einer Klasse in einem Ordner sammeln, als
&quot;Tallyroo_Grade-Book (PC 7).TXT&quot; und so weiter. Die Runden eines Namens
gehören einem Kind, aus welcher Datei sie auch kommen und wie auch immer
seine Buchstaben groß- oder kleingeschrieben sind oder welche Leerzeichen ihn
umgeben; das Kind trägt den Namen seiner letzten Runde. Eine Runde, deren
Zeile auch eine frühere Datei enthält (ein zweimal kopiertes Notenbuch),
zählt einmal, ebenso ihre Aufgaben.

Ohne PFAD wird jedes Notenbuch gelesen, das Tallyroo für diesen Benutzer schreibt:
  %2

Die Aufgaben stammen aus %5 neben jedem Notenbuch, wo
Tallyroo jede Aufgabe einer Runde festhält, und in einem Ordner aus jeder
%6 (Kopien einer Lehrkraft). Eine Aufgabenzeile zählt,
wenn ihre Runde in einem gelesenen Notenbuch steht; ohne die Datei fehlen nur
die Aufgaben.

Datum und Uhrzeit werden in den Formen dieses Computers gelesen, danach in
denen eines Computers mit US-Englisch, ohne Gebietsschema (C), mit britischem
Englisch oder mit einer anderen Sprache, die Tallyroo spricht (Deutsch,
Französisch, Spanisch, Italienisch, brasilianisches Portugiesisch,
Niederländisch, Polnisch), denn ein Notenbuch kann auf einem anderen Computer
geschrieben worden sein.

Nur gewöhnliche Dateien werden gelesen: eine benannte Pipe oder ein Gerät wird
abgelehnt. Eine Zeile von mehr als %3 Byte ist keine Runde; sie wird gekürzt
mit ihrer Länge genannt.

Optionen:
  --csv       Die Runden als CSV auf die Standardausgabe schreiben; es öffnet
              sich kein Fenster. RFC 4180 in UTF-8, jede Zeile endet mit CR LF:
              eine Kopfzeile, dann eine Zeile je Runde, Datei für Datei. Werden
              mehrere Dateien gelesen, nennt eine erste Spalte, File, die Datei
              jeder Runde. Datum und Uhrzeit stehen wie geschrieben und in
              ISO 8601 (2024-03-09, 16:05:12), Letzteres leer, wo sie nicht
              gelesen werden konnten. Zahlen sind einfache Zahlen. Ein Text,
              der mit =, +, -, @ (auch nach Leerzeichen), einem Tabulator oder
              einem Wagenrücklauf beginnt und den eine Tabellenkalkulation für
              eine Formel hielte, beginnt stattdessen mit einem Apostroph, in
              Anführungszeichen: ein Name wie =HYPERLINK(...) bleibt ein Name.
              Jede nicht verstandene Zeile wird auf der Standardfehlerausgabe
              mit ihrer Zeilennummer genannt (die ersten %4 jeder Datei; die
              übrigen werden gezählt), und ein Hinweis dort zählt die Runden,
              deren Datum oder Uhrzeit nicht gelesen werden konnte.
  --facts     Die Aufgaben, die jedes Kind geübt hat, als CSV auf die
              Standardausgabe schreiben, so wie --csv die Runden schreibt: eine
              Zeile je Kind und Aufgabe, mit den Spalten Child, Operation (add,
              subtract, multiply, divide), First und Second (die Zahlen wie
              gezeigt), Times met, Right at the first try, Median seconds (bis
              zum ersten Versuch) und State: known (die letzten beiden Male
              beim ersten Versuch in 3 Sekunden richtig), right once (also das
              einzige Mal: noch einmal, um sicherzugehen), right but slow oder
              still missed (bei einem der letzten beiden Male nicht beim ersten
              Versuch richtig). Bei mehreren Notenbüchern nennt eine erste
              Spalte, File, die der Runden dieser Aufgabe. Derselbe Schutz vor
              Formeln; nicht gelesene Dateien und nicht verwendete
              Aufgabenzeilen werden auf der Standardfehlerausgabe genannt.
  -h, --help  Diese Hilfe zeigen.

Die eigenen Optionen von Qt wie -platform oder -style werden ebenfalls angenommen.

Rückgabewert: 0, wenn jedes Notenbuch und jede Aufgabendatei gelesen wurde
(nicht verstandene Zeilen eingeschlossen), 1, wenn eine nicht gelesen werden
konnte oder kein Notenbuch gefunden wurde (die anderen werden trotzdem gezeigt),
2, wenn die Befehlszeile falsch ist.
</translation>
    </message>
    <message>
        <source>Divided by %1</source>
        <translation>Geteilt durch %1</translation>
    </message>
    <message>
        <source>Second number %1</source>
        <translation>Zweite Zahl %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Ergebnis %1</translation>
    </message>
    <message>
        <source>First number %1</source>
        <translation>Erste Zahl %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>Plusaufgaben</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>Minusaufgaben</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>Malaufgaben</translation>
    </message>
    <message>
        <source>division</source>
        <translation>Geteiltaufgaben</translation>
    </message>
    <message>
        <source>Rows: the answer. Columns: the number divided by. 56 ÷ 7 = 8 is in row 8, column 7.</source>
        <translation>Zeilen: das Ergebnis. Spalten: die Zahl, durch die geteilt wird. 56 ÷ 7 = 8 steht in Zeile 8, Spalte 7.</translation>
    </message>
    <message>
        <source>Rows: the first number. Columns: the second number.</source>
        <translation>Zeilen: die erste Zahl. Spalten: die zweite Zahl.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts met lie beyond 0 to 12 (larger numbers or negative ones); they count in the list.</source>
        <translation>
            <numerusform>%n geübte Aufgabe liegt außerhalb von 0 bis 12 (eine größere oder negative Zahl); sie zählt in der Liste mit.</numerusform>
            <numerusform>%n geübte Aufgaben liegen außerhalb von 0 bis 12 (größere oder negative Zahlen); sie zählen in der Liste mit.</numerusform>
        </translation>
    </message>
    <message>
        <source>What goes on paper?</source>
        <translation>Was soll aufs Papier?</translation>
    </message>
    <message>
        <source>The page of %1 only, for their &amp;parents</source>
        <translation>Nur die Seite von %1, für die &amp;Eltern</translation>
    </message>
    <message>
        <source>The &amp;class: its grids and the table of the children</source>
        <translation>Die &amp;Klasse: ihre Raster und die Tabelle der Kinder</translation>
    </message>
    <message>
        <source>The class, then a page for &amp;every child</source>
        <translation>Die Klasse, dann eine Seite für &amp;jedes Kind</translation>
    </message>
    <message numerus="yes">
        <source>%n runs were set aside: an earlier grade book read holds the same lines, so the file is a copy, or holds one. Each run counts once.</source>
        <translation>
            <numerusform>%n Runde wurde beiseitegelegt: Ein zuvor gelesenes Notenbuch enthält dieselben Zeilen, die Datei ist also eine Kopie oder enthält eine. Jede Runde zählt einmal.</numerusform>
            <numerusform>%n Runden wurden beiseitegelegt: Ein zuvor gelesenes Notenbuch enthält dieselben Zeilen, die Datei ist also eine Kopie oder enthält eine. Jede Runde zählt einmal.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by another pupil: %1</source>
        <translation>Von einem anderen Schüler angelegt: %1</translation>
    </message>
    <message>
        <source>%1 is named for %2 but was made by %3.</source>
        <translation>%1 trägt den Namen von %2, wurde aber von %3 angelegt.</translation>
    </message>
</context>
<context>
    <name>report::ChildrenModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestes</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Gekonnte Aufgaben</translation>
    </message>
    <message>
        <source>Facts still missed</source>
        <translation>Noch nicht sichere Aufgaben</translation>
    </message>
    <message>
        <source>Facts right but slow</source>
        <translation>Richtige, aber langsame Aufgaben</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Gekonnt</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Unsicher</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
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
        <translation>von %1, die sie geübt haben: %2 %3, %4 %5, %6 %7, %8 %9</translation>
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
        <translation>%1: noch von keinem Kind geübt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n children know it</source>
        <translation>
            <numerusform>%n Kind kann sie</numerusform>
            <numerusform>%n Kinder können sie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still miss it</source>
        <translation>
            <numerusform>%n ist noch nicht sicher</numerusform>
            <numerusform>%n sind noch nicht sicher</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ClassView</name>
    <message>
        <source>Operations of the class</source>
        <translation>Rechenarten der Klasse</translation>
    </message>
    <message>
        <source>Children who still miss the fact chosen</source>
        <translation>Kinder, die die gewählte Aufgabe noch nicht sicher können</translation>
    </message>
    <message>
        <source>Each cell: ✓ how many children know the fact, ✗ how many still miss it; its colours, left to right, the share of the children who met it in each state:</source>
        <translation>Jedes Feld: ✓ wie viele Kinder die Aufgabe können, ✗ wie viele sie noch nicht sicher können; seine Farben zeigen von links nach rechts den Anteil der Kinder, die sie geübt haben, in jedem Stand:</translation>
    </message>
    <message>
        <source>Children who still &amp;miss it</source>
        <translation>Kinder, die sie noch nicht &amp;sicher können</translation>
    </message>
    <message>
        <source>%1 facts of the class</source>
        <translation>Aufgaben der Klasse: %1</translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation>Kein Notenbuch geöffnet.</translation>
    </message>
    <message>
        <source>No problems of the runs read were found. Tallyroo keeps every problem of a run in %1 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Zu den gelesenen Runden wurden keine Aufgaben gefunden. Tallyroo speichert jede Aufgabe einer Runde in %1 neben dem Notenbuch; Runden von früher oder solche, deren Datei gelöscht wurde, haben keine.</translation>
    </message>
    <message>
        <source>%1 = %2: %3; %4.</source>
        <translation>%1 = %2: %3; %4.</translation>
    </message>
    <message>
        <source>%1: no child has met it yet.</source>
        <translation>%1: noch von keinem Kind geübt.</translation>
    </message>
    <message>
        <source>Choose a fact in the grid to see who still misses it.</source>
        <translation>Wähle eine Aufgabe im Raster, um zu sehen, wer sie noch nicht sicher kann.</translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>Die Klasse: die Aufgaben von %n Kind</numerusform>
            <numerusform>Die Klasse: die Aufgaben von %n Kindern</numerusform>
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
        <translation>Gekonnt: die letzten beiden Male beim ersten Versuch in 3 Sekunden richtig</translation>
    </message>
    <message>
        <source>Still missed: not right at the first try in one of the last two times</source>
        <translation>Noch nicht sicher: bei einem der letzten beiden Male nicht beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>Not met yet: never tried</source>
        <translation>Noch nicht geübt: nie versucht</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Right once: right at the first try within 3 seconds the only time; one more to be sure</source>
        <translation>Einmal richtig: das einzige Mal beim ersten Versuch in 3 Sekunden richtig; noch einmal, um sicherzugehen</translation>
    </message>
    <message>
        <source>Right but slow: right at the first try, but more than 3 seconds in one of the last two times</source>
        <translation>Richtig, aber langsam: beim ersten Versuch richtig, aber bei einem der letzten beiden Male mehr als 3 Sekunden</translation>
    </message>
</context>
<context>
    <name>report::FactsView</name>
    <message>
        <source>Operations</source>
        <translation>Rechenarten</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation>Aufgaben: %1</translation>
    </message>
    <message>
        <source>Facts to practise next</source>
        <translation>Als Nächstes üben</translation>
    </message>
    <message>
        <source>Facts to &amp;practise next</source>
        <translation>Als Nächstes ü&amp;ben</translation>
    </message>
    <message>
        <source>No child is chosen.</source>
        <translation>Kein Kind ausgewählt.</translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Zu den Runden von %1 wurden keine Aufgaben gefunden. Tallyroo speichert jede Aufgabe einer Runde in %2 neben dem Notenbuch; Runden von früher oder solche, deren Datei gelöscht wurde, haben keine.</translation>
    </message>
    <message>
        <source>Facts of %1</source>
        <translation>Aufgaben von %1</translation>
    </message>
    <message>
        <source>%1 = %2, %3: %4. Last time: %5.</source>
        <translation>%1 = %2, %3: %4. Zuletzt: %5.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Choose a fact in the grid to see how it went; the pointer on a fact shows each time.</source>
        <translation>Wähle eine Aufgabe im Raster, um zu sehen, wie sie lief; der Mauszeiger auf einer Aufgabe zeigt jedes Mal.</translation>
    </message>
    <message>
        <source>Known: right at the first try within %1 s, the last two times.</source>
        <translation>Gekonnt: die letzten zwei Male beim ersten Versuch richtig, innerhalb von %1 s.</translation>
    </message>
    <message>
        <source>Known: right at the first try within %1 s, the last two times (later than 3 s for this child&apos;s slower typing).</source>
        <translation>Gekonnt: die letzten zwei Male beim ersten Versuch richtig, innerhalb von %1 s (später als 3 s, weil dieses Kind langsamer tippt).</translation>
    </message>
</context>
<context>
    <name>report::KnownFactsChart</name>
    <message>
        <source>Facts known, week by week</source>
        <translation>Gekonnte Aufgaben, Woche für Woche</translation>
    </message>
    <message>
        <source>week of %1: %2</source>
        <translation>Woche vom %1: %2</translation>
    </message>
    <message>
        <source>%1 known now. %2.</source>
        <translation>Jetzt %1 gekonnt. %2.</translation>
    </message>
    <message>
        <source>Facts known, week by week: %1 now</source>
        <translation>Gekonnte Aufgaben, Woche für Woche: jetzt %1</translation>
    </message>
</context>
<context>
    <name>report::NotUnderstoodPanel</name>
    <message>
        <source>Lines not understood</source>
        <translation>Zeilen nicht verstanden</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lines not &amp;understood: %1</source>
        <translation>Zeilen nicht &amp;verstanden: %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines of %1</source>
        <translation>
            <numerusform>... und %n weitere Zeile von %1</numerusform>
            <numerusform>... und %n weitere Zeilen von %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::OperationGridPage</name>
    <message>
        <source>No %1 met yet.</source>
        <translation>Noch keine %1 geübt.</translation>
    </message>
</context>
<context>
    <name>report::ReadingPanel</name>
    <message>
        <source>Reading the grade books</source>
        <translation>Die Notenbücher werden gelesen</translation>
    </message>
    <message>
        <source>Reading the grade books and their facts: %1 of %2</source>
        <translation>Die Notenbücher und ihre Aufgaben werden gelesen: %1 von %2</translation>
    </message>
    <message>
        <source>Reading the grade books and their facts</source>
        <translation>Die Notenbücher und ihre Aufgaben werden gelesen</translation>
    </message>
</context>
<context>
    <name>report::ReportPaper</name>
    <message>
        <source>1 run, on %1.</source>
        <translation>1 Runde, am %1.</translation>
    </message>
    <message>
        <source>Latest score %1 %, best %2 %.</source>
        <translation>Letzte Punktzahl %1 %, beste %2 %.</translation>
    </message>
    <message>
        <source>Facts met: %1; %2.</source>
        <translation>Geübte Aufgaben: %1; %2.</translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found, so there are no facts to show. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Zu den Runden von %1 wurden keine Aufgaben gefunden, daher gibt es keine Aufgaben zu zeigen. Tallyroo speichert jede Aufgabe einer Runde in %2 neben dem Notenbuch; Runden von früher oder solche, deren Datei gelöscht wurde, haben keine.</translation>
    </message>
    <message>
        <source>Facts to practise next, weakest first:</source>
        <translation>Als Nächstes üben, die schwächsten zuerst:</translation>
    </message>
    <message>
        <source>No problems of the runs read were found. Tallyroo keeps every problem of a run in %1 beside the grade book.</source>
        <translation>Zu den gelesenen Runden wurden keine Aufgaben gefunden. Tallyroo speichert jede Aufgabe einer Runde in %1 neben dem Notenbuch.</translation>
    </message>
    <message>
        <source>Each cell: ✓ how many children know the fact, ✗ how many still miss it; its colours, left to right, the share of the children who met it in each state.</source>
        <translation>Jedes Feld: ✓ wie viele Kinder die Aufgabe können, ✗ wie viele sie noch nicht sicher können; seine Farben zeigen von links nach rechts den Anteil der Kinder, die sie geübt haben, in jedem Stand.</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestes</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Gekonnt</translation>
    </message>
    <message>
        <source>Right once</source>
        <translation>Einmal richtig</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Richtig, aber langsam</translation>
    </message>
    <message>
        <source>Still missed</source>
        <translation>Noch nicht sicher</translation>
    </message>
    <message>
        <source>The children, with their facts</source>
        <translation>Die Kinder mit ihren Aufgaben</translation>
    </message>
    <message>
        <source>The children, with their facts (continued)</source>
        <translation>Die Kinder mit ihren Aufgaben (Fortsetzung)</translation>
    </message>
    <message>
        <source>%1 known, %2 right once, %3 right but slow, %4 still missed</source>
        <translation>%1 gekonnt, %2 einmal richtig, %3 richtig, aber langsam, %4 noch nicht sicher</translation>
    </message>
    <message>
        <source>No %1 met yet.</source>
        <translation>Noch keine %1 geübt.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, from %1 to %2.</source>
        <translation>
            <numerusform>%n Runde, vom %1 bis %2.</numerusform>
            <numerusform>%n Runden, vom %1 bis %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>Die Klasse: die Aufgaben von %n Kind</numerusform>
            <numerusform>Die Klasse: die Aufgaben von %n Kindern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Window size grip</source>
        <translation>Griff für die Fenstergröße</translation>
    </message>
    <message>
        <source>Tallyroo Report</source>
        <translation>Tallyroo-Bericht</translation>
    </message>
    <message>
        <source>Divider between the children and the runs</source>
        <translation>Trenner zwischen Kindern und Runden</translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation>Kein Notenbuch geöffnet.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Grade Books...</source>
        <translation>Notenbücher ö&amp;ffnen ...</translation>
    </message>
    <message>
        <source>Open &amp;Folder of Grade Books...</source>
        <translation>&amp;Ordner mit Notenbüchern öffnen ...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Als CSV &amp;exportieren ...</translation>
    </message>
    <message>
        <source>Save &amp;Chart as PNG...</source>
        <translation>&amp;Diagramm als PNG speichern ...</translation>
    </message>
    <message>
        <source>Save F&amp;acts as PNG...</source>
        <translation>&amp;Aufgaben als PNG speichern ...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Sort &amp;Children By</source>
        <translation>&amp;Kinder sortieren nach</translation>
    </message>
    <message>
        <source>Sort &amp;Runs By</source>
        <translation>&amp;Runden sortieren nach</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>C&amp;hildren</source>
        <translation>&amp;Kinder</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>&amp;Runs, newest first</source>
        <translation>&amp;Runden, neueste zuerst</translation>
    </message>
    <message>
        <source>Divider between the chart and the runs</source>
        <translation>Trenner zwischen Diagramm und Runden</translation>
    </message>
    <message>
        <source>&amp;Scores and runs</source>
        <translation>&amp;Punkte und Runden</translation>
    </message>
    <message>
        <source>F&amp;acts</source>
        <translation>&amp;Aufgaben</translation>
    </message>
    <message>
        <source>There is no grade book yet. Tallyroo writes one when a child finishes a run, at
%1

Choose one with File &gt; Open Grade Books, or a folder of them with File &gt; Open Folder of Grade Books.</source>
        <translation>Es gibt noch kein Notenbuch. Tallyroo legt eines an, wenn ein Kind eine Runde beendet, unter
%1

Wähle eines mit Datei &gt; Notenbücher öffnen oder einen Ordner mit Datei &gt; Ordner mit Notenbüchern öffnen.</translation>
    </message>
    <message>
        <source>
or, when that folder cannot be written, at
</source>
        <translation>
oder, wenn dieser Ordner nicht beschreibbar ist, unter
</translation>
    </message>
    <message>
        <source>%1 - Tallyroo Report</source>
        <translation>%1 - Tallyroo-Bericht</translation>
    </message>
    <message>
        <source>%1

Choose another grade book with File &gt; Open Grade Books.</source>
        <translation>%1

Wähle ein anderes Notenbuch mit Datei &gt; Notenbücher öffnen.</translation>
    </message>
    <message>
        <source>%1 holds no runs yet.</source>
        <translation>%1 enthält noch keine Runden.</translation>
    </message>
    <message>
        <source>These grade books hold no runs yet.</source>
        <translation>Diese Notenbücher enthalten noch keine Runden.</translation>
    </message>
    <message>
        <source>The CSV could not be written to %1: %2.</source>
        <translation>Die CSV-Datei konnte nicht nach %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Runs exported to %1</source>
        <translation>Runden nach %1 exportiert</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>Das Diagramm konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Chart saved as %1</source>
        <translation>Diagramm als %1 gespeichert</translation>
    </message>
    <message>
        <source>The facts could not be saved as %1.</source>
        <translation>Die Aufgaben konnten nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Facts saved as %1</source>
        <translation>Aufgaben als %1 gespeichert</translation>
    </message>
    <message>
        <source>Open Grade Books</source>
        <translation>Notenbücher öffnen</translation>
    </message>
    <message>
        <source>Grade books (*.TXT *.txt);;All files (*)</source>
        <translation>Notenbücher (*.TXT *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Folder of Grade Books</source>
        <translation>Ordner mit Notenbüchern öffnen</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>Save Facts as PNG</source>
        <translation>Aufgaben als PNG speichern</translation>
    </message>
    <message>
        <source>%1 %2.png</source>
        <translation>%1 %2.png</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message numerus="yes">
        <source>%n grade books - Tallyroo Report</source>
        <translation>
            <numerusform>%n Notenbuch - Tallyroo-Bericht</numerusform>
            <numerusform>%n Notenbücher - Tallyroo-Bericht</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Fac&amp;ts CSV...</source>
        <translation>Aufgaben als CSV expor&amp;tieren ...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Dr&amp;ucken ...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren ...</translation>
    </message>
    <message>
        <source>Scores, facts or the class</source>
        <translation>Punkte, Aufgaben oder die Klasse</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>K&amp;lasse</translation>
    </message>
    <message>
        <source>The facts could not be written to %1: %2.</source>
        <translation>Die Aufgaben konnten nicht nach %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Facts exported to %1</source>
        <translation>Aufgaben nach %1 exportiert</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2.</source>
        <translation>Die PDF-Datei konnte nicht nach %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>PDF saved as %1</source>
        <translation>PDF als %1 gespeichert</translation>
    </message>
    <message>
        <source>Export Facts CSV</source>
        <translation>Aufgaben als CSV exportieren</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>Bericht %1.pdf</translation>
    </message>
    <message>
        <source>class report.pdf</source>
        <translation>Klassenbericht.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>report::RunsModel</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Rechenarten</translation>
    </message>
    <message>
        <source>Negatives</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>report::ScoreChartView</name>
    <message>
        <source>no operation</source>
        <translation>keine Rechenart</translation>
    </message>
    <message>
        <source>, negative numbers</source>
        <translation>, negative Zahlen</translation>
    </message>
    <message>
        <source>, times table %1</source>
        <translation>, Einmaleins %1</translation>
    </message>
    <message>
        <source>%1 %2
%3 %: %4 of %5
%6</source>
        <translation>%1 %2
%3 %: %4 von %5
%6</translation>
    </message>
    <message>
        <source>Score chart</source>
        <translation>Punktediagramm</translation>
    </message>
    <message>
        <source>Run, in the file&apos;s order (dates not understood: %1)</source>
        <translation>Runde, in der Reihenfolge der Datei (Daten nicht verstanden: %1)</translation>
    </message>
    <message>
        <source>Score of each run: %1</source>
        <translation>Punkte jeder Runde: %1</translation>
    </message>
    <message>
        <source>No runs</source>
        <translation>Keine Runden</translation>
    </message>
    <message>
        <source>%1: runs %2, from %3 to %4, latest score %5 %</source>
        <translation>%1: %2 Runden, von %3 bis %4, zuletzt %5 %</translation>
    </message>
    <message>
        <source>, practice of the child&apos;s own facts</source>
        <translation>, Üben der eigenen Aufgaben</translation>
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
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>No face</source>
        <translation>Kein Gesicht</translation>
    </message>
</context>
</TS>
