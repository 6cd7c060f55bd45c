<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>QObject</name>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Największa liczba</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Who is practising</source>
        <translation>Kto ćwiczy</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>tallyroo: ignoring the argument &quot;%1&quot; (see tallyroo --help)
</source>
        <translation>tallyroo: pomijam argument „%1” (zobacz tallyroo --help)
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
        <translation>Użycie: tallyroo [--help | --version | --grade-book]

Karty z działaniami dla dzieci: jedno działanie naraz; dziecko wpisuje
odpowiedź i naciska Enter, a wynik liczy postępy.

  -h, --help        pokaż tę pomoc i zakończ
      --version     pokaż wersję i zakończ
      --grade-book  pokaż, gdzie zostałaby zapisana następna runda tego użytkownika, i zakończ

Dziennik, Tallyroo_Grade-Book.TXT, leży w folderze, który wskazuje GradeBook/Folder
w ~/.config/Tallyroo/Tallyroo.conf lub /etc/xdg/Tallyroo/Tallyroo.conf (przy
GradeBook/Files=PerUser każdy użytkownik ma tam własne pliki, np.
&quot;Tallyroo_Grade-Book (kid1).TXT&quot;); bez tego obok programu, gdy nie jest
zainstalowany, a w przeciwnym razie w folderze danych użytkownika
(~/.local/share/Tallyroo). Gdy w folderze nie można pisać, używany jest następny.

Własne opcje Qt, takie jak -platform, -style, -display czy -session z ich
wartościami, są przekazywane do Qt. Każdy inny argument jest błędem (kod wyjścia 2),
zgłaszanym, zanim program poprosi o ekran.
</translation>
    </message>
    <message>
        <source>Try tallyroo --help.</source>
        <translation>Zobacz tallyroo --help.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nieoczekiwany argument %1</translation>
    </message>
</context>
<context>
    <name>faces</name>
    <message>
        <source>Plain face</source>
        <translation>Zwykła buźka</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Uśmiechnięta buźka</translation>
    </message>
    <message>
        <source>Grinning face</source>
        <translation>Roześmiana buźka</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Smutna buźka</translation>
    </message>
    <message>
        <source>Beaming face</source>
        <translation>Rozpromieniona buźka</translation>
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
        <translation>%1 dodać %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 odjąć %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 razy %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 podzielić przez %2</translation>
    </message>
    <message>
        <source>known</source>
        <translation>umie</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>dobrze, ale wolno</translation>
    </message>
    <message>
        <source>still missed</source>
        <translation>jeszcze myli</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>jeszcze nie było</translation>
    </message>
    <message>
        <source>right once</source>
        <translation>raz dobrze</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Saving…</source>
        <translation>Zapisywanie…</translation>
    </message>
</context>
<context>
    <name>main_window::TextToSpeechSpeaker</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation>Nie zainstalowano syntezatora mowy.</translation>
    </message>
    <message>
        <source>The speech engine does not work.</source>
        <translation>Syntezator mowy nie działa.</translation>
    </message>
</context>
<context>
    <name>main_window::frmTallyroo</name>
    <message>
        <source>Add, Subtract, Multiply, Divide</source>
        <translation>Dodawanie, odejmowanie, mnożenie, dzielenie</translation>
    </message>
    <message>
        <source>Label1</source>
        <translation>Label1</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>+ Addition</source>
        <translation>+ Dodawanie</translation>
    </message>
    <message>
        <source>- Subtraction</source>
        <translation>- Odejmowanie</translation>
    </message>
    <message>
        <source>x Multiplication</source>
        <translation>x Mnożenie</translation>
    </message>
    <message>
        <source>÷ Division</source>
        <translation>÷ Dzielenie</translation>
    </message>
    <message>
        <source>-1 Allow Negative Numbers</source>
        <translation>-1 Liczby ujemne</translation>
    </message>
    <message>
        <source>Multiplication Tables</source>
        <translation>Tabliczka mnożenia</translation>
    </message>
    <message>
        <source>Turn Off  X Tables</source>
        <translation>Wyłącz tabliczkę</translation>
    </message>
    <message>
        <source>%1 Times</source>
        <translation>Razy %1</translation>
    </message>
    <message>
        <source>Set Number Upper Limit</source>
        <translation>Ustaw największą liczbę</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Kalkulator</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Read Problems Aloud</source>
        <translation>Czytaj działania na głos</translation>
    </message>
    <message>
        <source>Says each new problem, the verdict and the score</source>
        <translation>Czyta każde nowe działanie, ocenę i wynik</translation>
    </message>
    <message>
        <source>&amp;Practise My Facts…</source>
        <translation>Ćwicz &amp;moje działania…</translation>
    </message>
    <message>
        <source>&amp;My Facts…</source>
        <translation>&amp;Co już umiem…</translation>
    </message>
    <message>
        <source>Number Pad</source>
        <translation>Klawiatura numeryczna</translation>
    </message>
    <message>
        <source>Keys on screen, to answer with the mouse or by touch</source>
        <translation>Klawisze na ekranie, by odpowiadać myszą lub dotykiem</translation>
    </message>
</context>
<context>
    <name>my_facts_window::MyFactsModel</name>
    <message>
        <source>I know it</source>
        <translation>Umiem to</translation>
    </message>
    <message>
        <source>I am learning it</source>
        <translation>Uczę się tego</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>jeszcze nie było</translation>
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
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>My Facts</source>
        <translation>Co już umiem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Whose facts shall I show?</source>
        <translation>Czyje działania mam pokazać?</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>%1 I know it     %2 I am learning it</source>
        <translation>%1 Umiem to     %2 Uczę się tego</translation>
    </message>
    <message numerus="yes">
        <source>You know %1 of %n facts.</source>
        <translation>
            <numerusform>Umiesz %1 z %n działania.</numerusform>
            <numerusform>Umiesz %1 z %n działań.</numerusform>
            <numerusform>Umiesz %1 z %n działań.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new this week!</source>
        <translation>
            <numerusform>%n nowe w tym tygodniu!</numerusform>
            <numerusform>%n nowe w tym tygodniu!</numerusform>
            <numerusform>%n nowych w tym tygodniu!</numerusform>
        </translation>
    </message>
    <message>
        <source>My Facts: %1</source>
        <translation>Co już umiem: %1</translation>
    </message>
</context>
<context>
    <name>number_pad::NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>Klawiatura numeryczna</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>łącznik</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
</context>
<context>
    <name>quiz</name>
    <message>
        <source>About Tallyroo   -- Version %1</source>
        <translation>O programie Tallyroo   -- Wersja %1</translation>
    </message>
    <message>
        <source>Tallyroo acts much like flash cards.</source>
        <translation>Tallyroo działa jak karty z działaniami.</translation>
    </message>
    <message>
        <source>If you want to increase the complexity, set a higher number limit.</source>
        <translation>Aby działania były trudniejsze, ustaw większą największą liczbę.</translation>
    </message>
    <message>
        <source>Set it lower to reduce complexity.  The default setting is 8.</source>
        <translation>Mniejsza liczba czyni je łatwiejszymi.  Na początku jest 8.</translation>
    </message>
    <message>
        <source>Individual math operations (plus, minus, multiply, divide) can be turned off.</source>
        <translation>Każde działanie (dodać, odjąć, razy, podzielić) można wyłączyć.</translation>
    </message>
    <message>
        <source>Negative numbers can be turned on as an option.</source>
        <translation>Liczby ujemne można włączyć jako opcję.</translation>
    </message>
    <message>
        <source>Tallyroo was made by the Tallyroo developers for children learning arithmetic.</source>
        <translation>Tallyroo stworzyli twórcy Tallyroo dla dzieci, które uczą się liczyć.</translation>
    </message>
    <message>
        <source>Its makers hope it helps every child enjoy numbers.</source>
        <translation>Mają nadzieję, że każde dziecko polubi z nim liczby.</translation>
    </message>
    <message>
        <source>SO, YOU WANT TO CHEAT!!</source>
        <translation>CHCESZ ŚCIĄGAĆ?!</translation>
    </message>
    <message>
        <source>Caught You!</source>
        <translation>Mam cię!</translation>
    </message>
    <message>
        <source>Could Not Find Windows Calculator</source>
        <translation>Nie znaleziono kalkulatora</translation>
    </message>
    <message>
        <source>The grade book could not be written in:
%1</source>
        <translation>Nie udało się zapisać dziennika w:
%1</translation>
    </message>
    <message>
        <source>The problems of this run could not be kept in:
%1: %2</source>
        <translation>Nie udało się zachować działań z tej rundy w:
%1: %2</translation>
    </message>
    <message>
        <source>This run was recorded in:
%1</source>
        <translation>Ta runda została zapisana w:
%1</translation>
    </message>
    <message>
        <source>There is no folder to keep it in.</source>
        <translation>Nie ma folderu, w którym można ją zachować.</translation>
    </message>
    <message>
        <source>This run could not be recorded in the grade book.

%1</source>
        <translation>Nie udało się zapisać tej rundy w dzienniku.

%1</translation>
    </message>
    <message>
        <source>Enter Upper Limit Number</source>
        <translation>Wpisz największą liczbę</translation>
    </message>
    <message>
        <source>Current Setting is: %1</source>
        <translation>Teraz ustawiono: %1</translation>
    </message>
    <message>
        <source>Input Your Name</source>
        <translation>Wpisz swoje imię</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Check Answer *</source>
        <translation>Sprawdź *</translation>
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
        <translation>razy %1</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer, Try Again</source>
        <translation>Niestety, to zła odpowiedź. Spróbuj jeszcze raz</translation>
    </message>
    <message>
        <source>Sorry, The Correct Answer is: %1</source>
        <translation>Niestety, dobra odpowiedź to: %1</translation>
    </message>
    <message>
        <source>Correct, Way to Go</source>
        <translation>Dobrze, tak trzymaj!</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 equals</source>
        <comment>a problem said in words</comment>
        <translation>%1 równa się</translation>
    </message>
    <message>
        <source>Score %1 percent</source>
        <translation>Wynik %1 procent</translation>
    </message>
    <message>
        <source>Do You Want To Mix Up The %1 Problems?</source>
        <translation>Czy wymieszać mnożenie %1?</translation>
    </message>
    <message>
        <source>Order or Mix Up</source>
        <translation>Po kolei czy wymieszane</translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book, but there is no folder to keep it in.</source>
        <translation>Tallyroo prowadzi dziennik wyników, ale nie ma folderu, w którym można go zachować.</translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book in %1.</source>
        <translation>Tallyroo prowadzi dziennik wyników w %1.</translation>
    </message>
    <message>
        <source>Who Is Practising?</source>
        <translation>Kto ćwiczy?</translation>
    </message>
    <message>
        <source>(Some facts could not be read)</source>
        <translation>(Nie udało się przeczytać niektórych działań)</translation>
    </message>
    <message>
        <source>(No facts kept yet: a fresh start)</source>
        <translation>(Nic jeszcze nie zachowano: zaczynamy od nowa)</translation>
    </message>
    <message>
        <source>OK *</source>
        <translation>OK *</translation>
    </message>
    <message>
        <source>Check Answer **</source>
        <translation>Sprawdź **</translation>
    </message>
    <message>
        <source>New fact: %1 = %2!</source>
        <translation>Nowe działanie opanowane: %1 = %2!</translation>
    </message>
    <message>
        <source>You know every one of these facts! None is due today.</source>
        <translation>Umiesz wszystkie te działania! Dziś żadne nie czeka na powtórkę.</translation>
    </message>
    <message>
        <source>(Type your name first)</source>
        <translation>(Najpierw wpisz swoje imię)</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>zmienił się podczas otwierania</translation>
    </message>
    <message>
        <source>a link made by another user</source>
        <translation>dowiązanie innego użytkownika</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>nie ma takiego folderu</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>nie udało się utworzyć folderu %1</translation>
    </message>
    <message>
        <source>it is locked by another program</source>
        <translation>inny program go zablokował</translation>
    </message>
    <message>
        <source>, and what went out of it could not be taken back (%1)</source>
        <translation>, a tego, co już zapisano, nie udało się cofnąć (%1)</translation>
    </message>
    <message>
        <source>Doing OK, Keep On Trying.</source>
        <translation>Nieźle, ćwicz dalej.</translation>
    </message>
    <message>
        <source>Doing Good!</source>
        <translation>Dobrze ci idzie!</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>Świetna robota!</translation>
    </message>
    <message>
        <source>Excellent Almost Perfect!</source>
        <translation>Znakomicie, prawie idealnie!</translation>
    </message>
    <message>
        <source>Perfect, Outstanding Job!</source>
        <translation>Idealnie, znakomita robota!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dod</translation>
    </message>
    <message>
        <source>Subtr</source>
        <translation>Odej</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Mnoż</translation>
    </message>
    <message>
        <source>Div</source>
        <translation>Dziel</translation>
    </message>
    <message>
        <source>Neg Num</source>
        <translation>Ujem</translation>
    </message>
    <message>
        <source>Name Not Entered</source>
        <translation>Nie wpisano imienia</translation>
    </message>
    <message>
        <source>a link to another link</source>
        <translation>dowiązanie do innego dowiązania</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>należy do innego użytkownika</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Ćwiczenie</translation>
    </message>
    <message>
        <source>the file server did not keep the line whole</source>
        <translation>serwer plików nie zachował całego wiersza</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>ma też inną nazwę (dowiązanie twarde)</translation>
    </message>
    <message>
        <source>more users may use it than a file of Tallyroo&apos;s own</source>
        <translation>więcej użytkowników może go używać niż pliku utworzonego przez Tallyroo</translation>
    </message>
</context>
<context>
    <name>records::ReadOnlyFile</name>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>to %1, a nie zwykły plik</translation>
    </message>
    <message>
        <source>reading stopped part way: %1</source>
        <translation>czytanie przerwało się w połowie: %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>nazwany potok</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>urządzenie znakowe</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>urządzenie blokowe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>nie plik</translation>
    </message>
    <message>
        <source>only its first %1 were read, far more than any class&apos;s records</source>
        <translation>przeczytano tylko pierwsze %1, znacznie więcej niż zapisy całej klasy</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Tallyroo Report</source>
        <translation>Raport Tallyroo</translation>
    </message>
    <message>
        <source>Files read: %1   Runs: %2   Children: %3   Lines not understood: %4   Runs with dates or times not understood: %5</source>
        <translation>Przeczytane pliki: %1   Rundy: %2   Dzieci: %3   Niezrozumiałe wiersze: %4   Rundy z niezrozumiałą datą lub godziną: %5</translation>
    </message>
    <message>
        <source>Facts lines not used: %1</source>
        <translation>Niewykorzystane wiersze działań: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Nieprzeczytane: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Nie można przeczytać %1: %2.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>--csv and --facts write different tables; give one of them</source>
        <translation>--csv i --facts zapisują różne tabele; podaj tylko jedną</translation>
    </message>
    <message>
        <source>no grade book at %1.</source>
        <translation>brak dziennika w %1.</translation>
    </message>
    <message>
        <source> nor at </source>
        <translation> ani w </translation>
    </message>
    <message>
        <source>the CSV could not be written to standard output.</source>
        <translation>nie udało się zapisać CSV na standardowe wyjście.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>%1 not understood: %2</source>
        <translation>%1 niezrozumiały: %2</translation>
    </message>
    <message>
        <source>note: runs whose date or time could not be read: %1 (they are in the CSV as written)</source>
        <translation>uwaga: rundy, których daty lub godziny nie udało się odczytać: %1 (są w CSV tak, jak je zapisano)</translation>
    </message>
    <message>
        <source>note: facts lines not understood: %1</source>
        <translation>uwaga: niezrozumiałe wiersze działań: %1</translation>
    </message>
    <message>
        <source>note: facts lines whose run is in no grade book read: %1</source>
        <translation>uwaga: wiersze działań, których rundy nie ma w żadnym przeczytanym dzienniku: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>met once</source>
        <translation>było raz</translation>
    </message>
    <message>
        <source>%1, right at the first try %2, median %3</source>
        <translation>%1, dobrze za pierwszym razem %2, mediana %3</translation>
    </message>
    <message>
        <source>right at the first try</source>
        <translation>dobrze za pierwszym razem</translation>
    </message>
    <message>
        <source>right at try %1</source>
        <translation>dobrze za %1. razem</translation>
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
        <translation>uwaga: brak %1 obok przeczytanych dzienników: działania z ich rund nie zostały zachowane albo plik usunięto.</translation>
    </message>
    <message>
        <source>the folder holds no %1</source>
        <translation>folder nie zawiera żadnego %1</translation>
    </message>
    <message>
        <source>(empty line)</source>
        <translation>(pusty wiersz)</translation>
    </message>
    <message>
        <source>Start, %1</source>
        <translation>Początek, %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines not understood</source>
        <translation>
            <numerusform>%1: jeszcze %n niezrozumiały wiersz</numerusform>
            <numerusform>%1: jeszcze %n niezrozumiałe wiersze</numerusform>
            <numerusform>%1: jeszcze %n niezrozumiałych wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>met %n times</source>
        <translation>
            <numerusform>było %n raz</numerusform>
            <numerusform>było %n razy</numerusform>
            <numerusform>było %n razy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not right, %n tries</source>
        <translation>
            <numerusform>źle, %n próba</numerusform>
            <numerusform>źle, %n próby</numerusform>
            <numerusform>źle, %n prób</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the last %n times:</source>
        <translation>
            <numerusform>ostatni raz:</numerusform>
            <numerusform>ostatnie %n razy:</numerusform>
            <numerusform>ostatnie %n razy:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (a line of %n bytes, too long to be a run)</source>
        <translation>
            <numerusform>... (wiersz %n bajtu, za długi na rundę)</numerusform>
            <numerusform>... (wiersz %n bajtów, za długi na rundę)</numerusform>
            <numerusform>... (wiersz %n bajtów, za długi na rundę)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (%n more characters)</source>
        <translation>
            <numerusform>... (jeszcze %n znak)</numerusform>
            <numerusform>... (jeszcze %n znaki)</numerusform>
            <numerusform>... (jeszcze %n znaków)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies set aside: %1</source>
        <translation>Odłożone kopie: %1</translation>
    </message>
    <message>
        <source>Facts lines not understood: %1. Facts lines whose run is in no grade book read: %2. Facts lines set aside as copies of lines an earlier facts file holds: %3.</source>
        <translation>Niezrozumiałe wiersze działań: %1. Wiersze działań, których rundy nie ma w żadnym przeczytanym dzienniku: %2. Wiersze działań odłożone jako kopie wierszy z wcześniejszego pliku działań: %3.</translation>
    </message>
    <message>
        <source>note: runs set aside as copies of runs an earlier grade book holds: %1</source>
        <translation>uwaga: rundy odłożone jako kopie rund z wcześniejszego dziennika: %1</translation>
    </message>
    <message>
        <source>note: facts lines set aside as copies of lines an earlier facts file holds: %1</source>
        <translation>uwaga: wiersze działań odłożone jako kopie wierszy z wcześniejszego pliku działań: %1</translation>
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
        <translation>Użycie: tallyroo-report [ŚCIEŻKA...]
        tallyroo-report --csv [ŚCIEŻKA...]
        tallyroo-report --facts [ŚCIEŻKA...]

Pokazuje rundy każdego dziecka z dzienników Tallyroo: wykres wyników w czasie,
tabelę rund i siatkę działań, które dziecko umie (7 X 8, 9 - 4, ...). Dzienniki
są tylko czytane, nigdy zmieniane.

Każda ŚCIEŻKA to dziennik albo folder. Folder oznacza każdy
%1 w nim, więc nauczyciel może zebrać dzienniki
komputerów klasy w jednym folderze, jako
&quot;Tallyroo_Grade-Book (PC 7).TXT&quot; i tak dalej. Rundy jednego imienia należą do
jednego dziecka, z któregokolwiek pliku pochodzą, bez względu na wielkość
liter i otaczające je odstępy; dziecko nosi imię ze swojej ostatniej rundy.
Runda, której wiersz zawiera też wcześniejszy plik (dziennik skopiowany
dwukrotnie), liczy się raz, tak samo jej działania.

Bez ŚCIEŻKI czytany jest każdy dziennik, który Tallyroo zapisuje dla tego
użytkownika:
  %2

Działania pochodzą z %5 obok każdego dziennika, gdzie
Tallyroo zachowuje każde działanie rundy, a w folderze z każdego
%6 (kopie nauczyciela). Wiersz działań jest używany,
gdy runda, którą wskazuje, jest w przeczytanym dzienniku; bez tego pliku
brakuje tylko działań.

Daty i godziny są czytane w formach tego komputera, a potem w formach komputera
ustawionego na angielski amerykański, bez ustawień regionalnych (C), na
angielski brytyjski lub na inny język Tallyroo (niemiecki, francuski,
hiszpański, włoski, portugalski brazylijski, niderlandzki, polski), bo dziennik
mógł powstać na innym komputerze.

Czytane są tylko zwykłe pliki: nazwany potok lub urządzenie zostaje odrzucone.
Wiersz dłuższy niż %3 bajtów nie jest rundą; jest podawany skrócony, z jego
długością.

Opcje:
  --csv       Zapisz rundy jako CSV na standardowe wyjście; nie otwiera się
              żadne okno. RFC 4180 w UTF-8, każdy wiersz kończy się CR LF:
              wiersz nagłówka, potem wiersz na każdą rundę, plik po pliku. Gdy
              czytanych jest kilka plików, pierwsza kolumna, File, wskazuje
              plik każdej rundy. Każda data i godzina jest tak, jak zapisano, i
              w ISO 8601 (2024-03-09, 16:05:12), ta druga pusta, gdy nie dało
              się jej odczytać. Liczby są zwykłymi liczbami. Tekst zaczynający
              się od =, +, -, @ (także po odstępach), tabulatora lub powrotu
              karetki, który arkusz kalkulacyjny wziąłby za formułę, zaczyna
              się zamiast tego od apostrofu, w cudzysłowie: imię takie jak
              =HYPERLINK(...) pozostaje imieniem.
              Każdy niezrozumiały wiersz jest podawany na standardowym wyjściu
              błędów z numerem (pierwsze %4 z każdego pliku; pozostałe są
              liczone), a uwaga tam liczy rundy, których daty lub godziny nie
              dało się odczytać.
  --facts     Zapisz działania, które każde dziecko spotkało, jako CSV na
              standardowe wyjście, tak jak --csv zapisuje rundy: wiersz na
              każde dziecko i działanie, z kolumnami Child, Operation (add,
              subtract, multiply, divide), First i Second (liczby tak, jak
              pokazano), Times met, Right at the first try, Median seconds (do
              pierwszej próby) i State: known (dwa ostatnie razy dobrze za
              pierwszym razem w ciągu 3 sekund), right once (czyli jedyny raz:
              jeszcze raz, by mieć pewność), right but slow lub still missed (w
              jednym z dwóch ostatnich razów nie dobrze za pierwszym razem).
              Przy kilku dziennikach pierwsza kolumna, File, wskazuje te z
              rundami działania. Ta sama ochrona przed formułami;
              nieprzeczytane pliki i niewykorzystane wiersze działań są
              podawane na standardowym wyjściu błędów.
  -h, --help  Pokaż tę pomoc.

Przyjmowane są też własne opcje Qt, takie jak -platform czy -style.

Kod wyjścia: 0, gdy przeczytano każdy dziennik i plik działań (łącznie z
niezrozumiałymi wierszami), 1, gdy jednego nie dało się przeczytać lub nie
znaleziono żadnego dziennika (pozostałe i tak są pokazane), 2, gdy wiersz
poleceń jest błędny.
</translation>
    </message>
    <message>
        <source>Divided by %1</source>
        <translation>Dzielone przez %1</translation>
    </message>
    <message>
        <source>Second number %1</source>
        <translation>Druga liczba %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Wynik %1</translation>
    </message>
    <message>
        <source>First number %1</source>
        <translation>Pierwsza liczba %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>dodawania</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>odejmowania</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>mnożenia</translation>
    </message>
    <message>
        <source>division</source>
        <translation>dzielenia</translation>
    </message>
    <message>
        <source>Rows: the answer. Columns: the number divided by. 56 ÷ 7 = 8 is in row 8, column 7.</source>
        <translation>Wiersze: wynik. Kolumny: dzielnik. 56 ÷ 7 = 8 jest w wierszu 8, kolumnie 7.</translation>
    </message>
    <message>
        <source>Rows: the first number. Columns: the second number.</source>
        <translation>Wiersze: pierwsza liczba. Kolumny: druga liczba.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts met lie beyond 0 to 12 (larger numbers or negative ones); they count in the list.</source>
        <translation>
            <numerusform>%n działanie wychodzi poza 0 do 12 (większa lub ujemna liczba); liczy się na liście.</numerusform>
            <numerusform>%n działania wychodzą poza 0 do 12 (większe lub ujemne liczby); liczą się na liście.</numerusform>
            <numerusform>%n działań wychodzi poza 0 do 12 (większe lub ujemne liczby); liczą się na liście.</numerusform>
        </translation>
    </message>
    <message>
        <source>What goes on paper?</source>
        <translation>Co ma trafić na papier?</translation>
    </message>
    <message>
        <source>The page of %1 only, for their &amp;parents</source>
        <translation>Tylko strona dziecka %1, dla &amp;rodziców</translation>
    </message>
    <message>
        <source>The &amp;class: its grids and the table of the children</source>
        <translation>&amp;Klasa: jej siatki i tabela dzieci</translation>
    </message>
    <message>
        <source>The class, then a page for &amp;every child</source>
        <translation>Klasa, a potem strona dla każdego &amp;dziecka</translation>
    </message>
    <message numerus="yes">
        <source>%n runs were set aside: an earlier grade book read holds the same lines, so the file is a copy, or holds one. Each run counts once.</source>
        <translation>
            <numerusform>Odłożono %n rundę: wcześniej przeczytany dziennik zawiera te same wiersze, więc plik jest kopią albo ją zawiera. Każda runda liczy się raz.</numerusform>
            <numerusform>Odłożono %n rundy: wcześniej przeczytany dziennik zawiera te same wiersze, więc plik jest kopią albo ją zawiera. Każda runda liczy się raz.</numerusform>
            <numerusform>Odłożono %n rund: wcześniej przeczytany dziennik zawiera te same wiersze, więc plik jest kopią albo ją zawiera. Każda runda liczy się raz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by another pupil: %1</source>
        <translation>Utworzony przez innego ucznia: %1</translation>
    </message>
    <message>
        <source>%1 is named for %2 but was made by %3.</source>
        <translation>%1 nosi nazwę dla %2, ale utworzył go %3.</translation>
    </message>
</context>
<context>
    <name>report::ChildrenModel</name>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Ostatni</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepszy</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Działania, które umie</translation>
    </message>
    <message>
        <source>Facts still missed</source>
        <translation>Działania, które jeszcze myli</translation>
    </message>
    <message>
        <source>Facts right but slow</source>
        <translation>Działania dobrze, ale wolno</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Umie</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Myli</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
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
        <translation>spośród dzieci, które je spotkały (%1): %2 %3, %4 %5, %6 %7, %8 %9</translation>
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
        <translation>%1: żadne dziecko go nie spotkało</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n children know it</source>
        <translation>
            <numerusform>%n dziecko je umie</numerusform>
            <numerusform>%n dzieci je umie</numerusform>
            <numerusform>%n dzieci je umie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still miss it</source>
        <translation>
            <numerusform>%n dziecko jeszcze je myli</numerusform>
            <numerusform>%n dzieci jeszcze je myli</numerusform>
            <numerusform>%n dzieci jeszcze je myli</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ClassView</name>
    <message>
        <source>Operations of the class</source>
        <translation>Działania klasy</translation>
    </message>
    <message>
        <source>Children who still miss the fact chosen</source>
        <translation>Dzieci, które jeszcze mylą wybrane działanie</translation>
    </message>
    <message>
        <source>Each cell: ✓ how many children know the fact, ✗ how many still miss it; its colours, left to right, the share of the children who met it in each state:</source>
        <translation>Każde pole: ✓ ile dzieci umie działanie, ✗ ile jeszcze je myli; jego kolory, od lewej do prawej, to część dzieci, które je spotkały, w każdym stanie:</translation>
    </message>
    <message>
        <source>Children who still &amp;miss it</source>
        <translation>Dzieci, które je jeszcze &amp;mylą</translation>
    </message>
    <message>
        <source>%1 facts of the class</source>
        <translation>Działania klasy: %1</translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation>Nie otwarto dziennika.</translation>
    </message>
    <message>
        <source>No problems of the runs read were found. Tallyroo keeps every problem of a run in %1 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Nie znaleziono działań z przeczytanych rund. Tallyroo zachowuje każde działanie rundy w %1 obok dziennika; wcześniejsze rundy albo te, których plik usunięto, ich nie mają.</translation>
    </message>
    <message>
        <source>%1 = %2: %3; %4.</source>
        <translation>%1 = %2: %3; %4.</translation>
    </message>
    <message>
        <source>%1: no child has met it yet.</source>
        <translation>%1: żadne dziecko go jeszcze nie spotkało.</translation>
    </message>
    <message>
        <source>Choose a fact in the grid to see who still misses it.</source>
        <translation>Wybierz działanie w siatce, aby zobaczyć, kto je jeszcze myli.</translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>Klasa: działania %n dziecka</numerusform>
            <numerusform>Klasa: działania %n dzieci</numerusform>
            <numerusform>Klasa: działania %n dzieci</numerusform>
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
        <translation>Umie: dwa ostatnie razy dobrze za pierwszym razem w ciągu 3 sekund</translation>
    </message>
    <message>
        <source>Still missed: not right at the first try in one of the last two times</source>
        <translation>Jeszcze myli: w jednym z dwóch ostatnich razów nie dobrze za pierwszym razem</translation>
    </message>
    <message>
        <source>Not met yet: never tried</source>
        <translation>Jeszcze nie było: nigdy nie próbowano</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Puste</translation>
    </message>
    <message>
        <source>Right once: right at the first try within 3 seconds the only time; one more to be sure</source>
        <translation>Raz dobrze: jedyny raz dobrze za pierwszym razem w ciągu 3 sekund; jeszcze raz, by mieć pewność</translation>
    </message>
    <message>
        <source>Right but slow: right at the first try, but more than 3 seconds in one of the last two times</source>
        <translation>Dobrze, ale wolno: dobrze za pierwszym razem, ale w jednym z dwóch ostatnich razów dłużej niż 3 sekundy</translation>
    </message>
</context>
<context>
    <name>report::FactsView</name>
    <message>
        <source>Operations</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation>Działania: %1</translation>
    </message>
    <message>
        <source>Facts to practise next</source>
        <translation>Do ćwiczenia teraz</translation>
    </message>
    <message>
        <source>Facts to &amp;practise next</source>
        <translation>Do ć&amp;wiczenia teraz</translation>
    </message>
    <message>
        <source>No child is chosen.</source>
        <translation>Nie wybrano dziecka.</translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Nie znaleziono działań z rund dziecka %1. Tallyroo zachowuje każde działanie rundy w %2 obok dziennika; wcześniejsze rundy albo te, których plik usunięto, ich nie mają.</translation>
    </message>
    <message>
        <source>Facts of %1</source>
        <translation>Działania: %1</translation>
    </message>
    <message>
        <source>%1 = %2, %3: %4. Last time: %5.</source>
        <translation>%1 = %2, %3: %4. Ostatnio: %5.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Choose a fact in the grid to see how it went; the pointer on a fact shows each time.</source>
        <translation>Wybierz działanie w siatce, aby zobaczyć, jak poszło; wskaźnik na działaniu pokazuje każdy raz.</translation>
    </message>
    <message>
        <source>Known: right at the first try within %1 s, the last two times.</source>
        <translation>Umie: dobrze za pierwszym razem w ciągu %1 s, dwa ostatnie razy.</translation>
    </message>
    <message>
        <source>Known: right at the first try within %1 s, the last two times (later than 3 s for this child&apos;s slower typing).</source>
        <translation>Umie: dobrze za pierwszym razem w ciągu %1 s, dwa ostatnie razy (dłużej niż 3 s, bo to dziecko wolniej pisze).</translation>
    </message>
</context>
<context>
    <name>report::KnownFactsChart</name>
    <message>
        <source>Facts known, week by week</source>
        <translation>Działania, które umie, tydzień po tygodniu</translation>
    </message>
    <message>
        <source>week of %1: %2</source>
        <translation>tydzień od %1: %2</translation>
    </message>
    <message>
        <source>%1 known now. %2.</source>
        <translation>Teraz umie: %1. %2.</translation>
    </message>
    <message>
        <source>Facts known, week by week: %1 now</source>
        <translation>Działania, które umie, tydzień po tygodniu: teraz %1</translation>
    </message>
</context>
<context>
    <name>report::NotUnderstoodPanel</name>
    <message>
        <source>Lines not understood</source>
        <translation>Niezrozumiałe wiersze</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, wiersz %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Wiersz %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lines not &amp;understood: %1</source>
        <translation>&amp;Niezrozumiałe wiersze: %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines of %1</source>
        <translation>
            <numerusform>... i jeszcze %n wiersz z %1</numerusform>
            <numerusform>... i jeszcze %n wiersze z %1</numerusform>
            <numerusform>... i jeszcze %n wierszy z %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::OperationGridPage</name>
    <message>
        <source>No %1 met yet.</source>
        <translation>Jeszcze nie było: %1.</translation>
    </message>
</context>
<context>
    <name>report::ReadingPanel</name>
    <message>
        <source>Reading the grade books</source>
        <translation>Czytanie dzienników</translation>
    </message>
    <message>
        <source>Reading the grade books and their facts: %1 of %2</source>
        <translation>Czytanie dzienników i ich działań: %1 z %2</translation>
    </message>
    <message>
        <source>Reading the grade books and their facts</source>
        <translation>Czytanie dzienników i ich działań</translation>
    </message>
</context>
<context>
    <name>report::ReportPaper</name>
    <message>
        <source>1 run, on %1.</source>
        <translation>1 runda, %1.</translation>
    </message>
    <message>
        <source>Latest score %1 %, best %2 %.</source>
        <translation>Ostatni wynik %1 %, najlepszy %2 %.</translation>
    </message>
    <message>
        <source>Facts met: %1; %2.</source>
        <translation>Spotkane działania: %1; %2.</translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found, so there are no facts to show. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Nie znaleziono działań z rund dziecka %1, więc nie ma działań do pokazania. Tallyroo zachowuje każde działanie rundy w %2 obok dziennika; wcześniejsze rundy albo te, których plik usunięto, ich nie mają.</translation>
    </message>
    <message>
        <source>Facts to practise next, weakest first:</source>
        <translation>Do ćwiczenia teraz, najsłabsze najpierw:</translation>
    </message>
    <message>
        <source>No problems of the runs read were found. Tallyroo keeps every problem of a run in %1 beside the grade book.</source>
        <translation>Nie znaleziono działań z przeczytanych rund. Tallyroo zachowuje każde działanie rundy w %1 obok dziennika.</translation>
    </message>
    <message>
        <source>Each cell: ✓ how many children know the fact, ✗ how many still miss it; its colours, left to right, the share of the children who met it in each state.</source>
        <translation>Każde pole: ✓ ile dzieci umie działanie, ✗ ile jeszcze je myli; jego kolory, od lewej do prawej, to część dzieci, które je spotkały, w każdym stanie.</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Dziecko</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Ostatni</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepszy</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Umie</translation>
    </message>
    <message>
        <source>Right once</source>
        <translation>Raz dobrze</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Dobrze, ale wolno</translation>
    </message>
    <message>
        <source>Still missed</source>
        <translation>Jeszcze myli</translation>
    </message>
    <message>
        <source>The children, with their facts</source>
        <translation>Dzieci i ich działania</translation>
    </message>
    <message>
        <source>The children, with their facts (continued)</source>
        <translation>Dzieci i ich działania (ciąg dalszy)</translation>
    </message>
    <message>
        <source>%1 known, %2 right once, %3 right but slow, %4 still missed</source>
        <translation>umie: %1, raz dobrze: %2, dobrze, ale wolno: %3, jeszcze myli: %4</translation>
    </message>
    <message>
        <source>No %1 met yet.</source>
        <translation>Jeszcze nie było: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, from %1 to %2.</source>
        <translation>
            <numerusform>%n runda, od %1 do %2.</numerusform>
            <numerusform>%n rundy, od %1 do %2.</numerusform>
            <numerusform>%n rund, od %1 do %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>Klasa: działania %n dziecka</numerusform>
            <numerusform>Klasa: działania %n dzieci</numerusform>
            <numerusform>Klasa: działania %n dzieci</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message>
        <source>Status bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Window size grip</source>
        <translation>Uchwyt rozmiaru okna</translation>
    </message>
    <message>
        <source>Tallyroo Report</source>
        <translation>Raport Tallyroo</translation>
    </message>
    <message>
        <source>Divider between the children and the runs</source>
        <translation>Rozdzielacz między dziećmi a rundami</translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation>Nie otwarto dziennika.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Pasek menu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open Grade Books...</source>
        <translation>&amp;Otwórz dzienniki...</translation>
    </message>
    <message>
        <source>Open &amp;Folder of Grade Books...</source>
        <translation>Otwórz &amp;folder dzienników...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Eksportuj CSV...</translation>
    </message>
    <message>
        <source>Save &amp;Chart as PNG...</source>
        <translation>Zapisz &amp;wykres jako PNG...</translation>
    </message>
    <message>
        <source>Save F&amp;acts as PNG...</source>
        <translation>Zapisz &amp;działania jako PNG...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Sort &amp;Children By</source>
        <translation>Sortuj &amp;dzieci według</translation>
    </message>
    <message>
        <source>Sort &amp;Runs By</source>
        <translation>Sortuj &amp;rundy według</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Dzieci</translation>
    </message>
    <message>
        <source>C&amp;hildren</source>
        <translation>D&amp;zieci</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>&amp;Runs, newest first</source>
        <translation>&amp;Rundy, najnowsze najpierw</translation>
    </message>
    <message>
        <source>Divider between the chart and the runs</source>
        <translation>Rozdzielacz między wykresem a rundami</translation>
    </message>
    <message>
        <source>&amp;Scores and runs</source>
        <translation>W&amp;yniki i rundy</translation>
    </message>
    <message>
        <source>F&amp;acts</source>
        <translation>Dzi&amp;ałania</translation>
    </message>
    <message>
        <source>There is no grade book yet. Tallyroo writes one when a child finishes a run, at
%1

Choose one with File &gt; Open Grade Books, or a folder of them with File &gt; Open Folder of Grade Books.</source>
        <translation>Nie ma jeszcze dziennika. Tallyroo zapisuje go, gdy dziecko skończy rundę, w
%1

Wybierz go przez Plik &gt; Otwórz dzienniki albo folder przez Plik &gt; Otwórz folder dzienników.</translation>
    </message>
    <message>
        <source>
or, when that folder cannot be written, at
</source>
        <translation>
albo, gdy nie można pisać w tym folderze, w
</translation>
    </message>
    <message>
        <source>%1 - Tallyroo Report</source>
        <translation>%1 - Raport Tallyroo</translation>
    </message>
    <message>
        <source>%1

Choose another grade book with File &gt; Open Grade Books.</source>
        <translation>%1

Wybierz inny dziennik przez Plik &gt; Otwórz dzienniki.</translation>
    </message>
    <message>
        <source>%1 holds no runs yet.</source>
        <translation>%1 nie zawiera jeszcze rund.</translation>
    </message>
    <message>
        <source>These grade books hold no runs yet.</source>
        <translation>Te dzienniki nie zawierają jeszcze rund.</translation>
    </message>
    <message>
        <source>The CSV could not be written to %1: %2.</source>
        <translation>Nie udało się zapisać CSV do %1: %2.</translation>
    </message>
    <message>
        <source>Runs exported to %1</source>
        <translation>Rundy wyeksportowano do %1</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>Nie udało się zapisać wykresu jako %1.</translation>
    </message>
    <message>
        <source>Chart saved as %1</source>
        <translation>Wykres zapisano jako %1</translation>
    </message>
    <message>
        <source>The facts could not be saved as %1.</source>
        <translation>Nie udało się zapisać działań jako %1.</translation>
    </message>
    <message>
        <source>Facts saved as %1</source>
        <translation>Działania zapisano jako %1</translation>
    </message>
    <message>
        <source>Open Grade Books</source>
        <translation>Otwórz dzienniki</translation>
    </message>
    <message>
        <source>Grade books (*.TXT *.txt);;All files (*)</source>
        <translation>Dzienniki (*.TXT *.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open Folder of Grade Books</source>
        <translation>Otwórz folder dzienników</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Zapisz wykres jako PNG</translation>
    </message>
    <message>
        <source>Save Facts as PNG</source>
        <translation>Zapisz działania jako PNG</translation>
    </message>
    <message>
        <source>%1 %2.png</source>
        <translation>%1 %2.png</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Rosnąco</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Malejąco</translation>
    </message>
    <message numerus="yes">
        <source>%n grade books - Tallyroo Report</source>
        <translation>
            <numerusform>%n dziennik - Raport Tallyroo</numerusform>
            <numerusform>%n dzienniki - Raport Tallyroo</numerusform>
            <numerusform>%n dzienników - Raport Tallyroo</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Fac&amp;ts CSV...</source>
        <translation>Eksportuj działania jako CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Dru&amp;kuj...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Eksportuj &amp;PDF...</translation>
    </message>
    <message>
        <source>Scores, facts or the class</source>
        <translation>Wyniki, działania lub klasa</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>&amp;Klasa</translation>
    </message>
    <message>
        <source>The facts could not be written to %1: %2.</source>
        <translation>Nie udało się zapisać działań do %1: %2.</translation>
    </message>
    <message>
        <source>Facts exported to %1</source>
        <translation>Działania wyeksportowano do %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2.</source>
        <translation>Nie udało się zapisać PDF do %1: %2.</translation>
    </message>
    <message>
        <source>PDF saved as %1</source>
        <translation>PDF zapisano jako %1</translation>
    </message>
    <message>
        <source>Export Facts CSV</source>
        <translation>Eksportuj działania jako CSV</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Eksportuj PDF</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>Raport %1.pdf</translation>
    </message>
    <message>
        <source>class report.pdf</source>
        <translation>Raport klasy.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Nie udało się wydrukować raportu.</translation>
    </message>
</context>
<context>
    <name>report::RunsModel</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Granica</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Negatives</source>
        <translation>Ujemne</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabliczka</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
</context>
<context>
    <name>report::ScoreChartView</name>
    <message>
        <source>no operation</source>
        <translation>brak działań</translation>
    </message>
    <message>
        <source>, negative numbers</source>
        <translation>, liczby ujemne</translation>
    </message>
    <message>
        <source>, times table %1</source>
        <translation>, razy %1</translation>
    </message>
    <message>
        <source>%1 %2
%3 %: %4 of %5
%6</source>
        <translation>%1 %2
%3 %: %4 z %5
%6</translation>
    </message>
    <message>
        <source>Score chart</source>
        <translation>Wykres wyników</translation>
    </message>
    <message>
        <source>Run, in the file&apos;s order (dates not understood: %1)</source>
        <translation>Runda, w kolejności pliku (niezrozumiałe daty: %1)</translation>
    </message>
    <message>
        <source>Score of each run: %1</source>
        <translation>Wynik każdej rundy: %1</translation>
    </message>
    <message>
        <source>No runs</source>
        <translation>Brak rund</translation>
    </message>
    <message>
        <source>%1: runs %2, from %3 to %4, latest score %5 %</source>
        <translation>%1: rundy %2, od %3 do %4, ostatni wynik %5 %</translation>
    </message>
    <message>
        <source>, practice of the child&apos;s own facts</source>
        <translation>, ćwiczenie własnych działań</translation>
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
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>No face</source>
        <translation>Bez buźki</translation>
    </message>
</context>
</TS>
