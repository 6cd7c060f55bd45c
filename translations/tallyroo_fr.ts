<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QObject</name>
    <message>
        <source>Your name</source>
        <translation>Ton prénom</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Plus grand nombre</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Who is practising</source>
        <translation>Qui s&apos;entraîne</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>tallyroo: ignoring the argument &quot;%1&quot; (see tallyroo --help)
</source>
        <translation>tallyroo : l&apos;argument « %1 » est ignoré (voir tallyroo --help)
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
        <translation>Usage : tallyroo [--help | --version | --grade-book]

Des cartes de calcul pour les enfants : un calcul à la fois, l&apos;enfant tape la
réponse et appuie sur Entrée, et un score suit ses progrès.

  -h, --help        afficher cette aide et quitter
      --version     afficher la version et quitter
      --grade-book  afficher où la prochaine partie de cet utilisateur serait notée, et quitter

Le carnet de notes, Tallyroo_Grade-Book.TXT, est gardé dans le dossier que nomme
GradeBook/Folder dans ~/.config/Tallyroo/Tallyroo.conf ou /etc/xdg/Tallyroo/Tallyroo.conf
(avec GradeBook/Files=PerUser, chaque utilisateur y garde ses propres fichiers, comme
&quot;Tallyroo_Grade-Book (kid1).TXT&quot;) ; sinon à côté du programme quand il n&apos;est pas
installé, ou dans le dossier de données de l&apos;utilisateur (~/.local/share/Tallyroo).
Si un dossier n&apos;est pas accessible en écriture, le suivant est utilisé.

Les options propres à Qt, comme -platform, -style, -display ou -session avec leurs
valeurs, sont transmises à Qt. Tout autre argument est une erreur (code de sortie 2),
signalée avant qu&apos;un affichage soit demandé.
</translation>
    </message>
    <message>
        <source>Try tallyroo --help.</source>
        <translation>Essayez tallyroo --help.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
</context>
<context>
    <name>faces</name>
    <message>
        <source>Plain face</source>
        <translation>Visage neutre</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Visage souriant</translation>
    </message>
    <message>
        <source>Grinning face</source>
        <translation>Grand sourire</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Visage triste</translation>
    </message>
    <message>
        <source>Beaming face</source>
        <translation>Visage rayonnant</translation>
    </message>
</context>
<context>
    <name>facts</name>
    <message>
        <source>negative %1</source>
        <translation>moins %1</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 moins %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 divisé par %2</translation>
    </message>
    <message>
        <source>known</source>
        <translation>su</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>juste mais lent</translation>
    </message>
    <message>
        <source>still missed</source>
        <translation>encore raté</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>pas encore vu</translation>
    </message>
    <message>
        <source>right once</source>
        <translation>juste une fois</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
</context>
<context>
    <name>main_window::TextToSpeechSpeaker</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation>Aucune synthèse vocale n&apos;est installée.</translation>
    </message>
    <message>
        <source>The speech engine does not work.</source>
        <translation>La synthèse vocale ne marche pas.</translation>
    </message>
</context>
<context>
    <name>main_window::frmTallyroo</name>
    <message>
        <source>Add, Subtract, Multiply, Divide</source>
        <translation>Additionner, soustraire, multiplier, diviser</translation>
    </message>
    <message>
        <source>Label1</source>
        <translation>Label1</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>+ Addition</source>
        <translation>+ Addition</translation>
    </message>
    <message>
        <source>- Subtraction</source>
        <translation>- Soustraction</translation>
    </message>
    <message>
        <source>x Multiplication</source>
        <translation>x Multiplication</translation>
    </message>
    <message>
        <source>÷ Division</source>
        <translation>÷ Division</translation>
    </message>
    <message>
        <source>-1 Allow Negative Numbers</source>
        <translation>-1 Nombres négatifs</translation>
    </message>
    <message>
        <source>Multiplication Tables</source>
        <translation>Tables de multiplication</translation>
    </message>
    <message>
        <source>Turn Off  X Tables</source>
        <translation>Arrêter les tables</translation>
    </message>
    <message>
        <source>%1 Times</source>
        <translation>Table de %1</translation>
    </message>
    <message>
        <source>Set Number Upper Limit</source>
        <translation>Choisir le plus grand nombre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Calculatrice</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Read Problems Aloud</source>
        <translation>Lire les calculs à voix haute</translation>
    </message>
    <message>
        <source>Says each new problem, the verdict and the score</source>
        <translation>Dit chaque nouveau calcul, la réponse et le score</translation>
    </message>
    <message>
        <source>&amp;Practise My Facts…</source>
        <translation>&amp;Réviser mes calculs…</translation>
    </message>
    <message>
        <source>&amp;My Facts…</source>
        <translation>&amp;Mes calculs…</translation>
    </message>
    <message>
        <source>Number Pad</source>
        <translation>Pavé numérique</translation>
    </message>
    <message>
        <source>Keys on screen, to answer with the mouse or by touch</source>
        <translation>Des touches à l&apos;écran, pour répondre à la souris ou du doigt</translation>
    </message>
</context>
<context>
    <name>my_facts_window::MyFactsModel</name>
    <message>
        <source>I know it</source>
        <translation>Je le sais</translation>
    </message>
    <message>
        <source>I am learning it</source>
        <translation>Je l&apos;apprends</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>pas encore vu</translation>
    </message>
    <message>
        <source>%1 = %2: %3</source>
        <translation>%1 = %2 : %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>my_facts_window::MyFactsWindow</name>
    <message>
        <source>Subtract</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>My Facts</source>
        <translation>Mes calculs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Whose facts shall I show?</source>
        <translation>De qui dois-je montrer les calculs ?</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton prénom</translation>
    </message>
    <message>
        <source>%1 I know it     %2 I am learning it</source>
        <translation>%1 Je le sais     %2 Je l&apos;apprends</translation>
    </message>
    <message numerus="yes">
        <source>You know %1 of %n facts.</source>
        <translation>
            <numerusform>Tu en sais %1 sur %n calcul.</numerusform>
            <numerusform>Tu en sais %1 sur %n calculs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new this week!</source>
        <translation>
            <numerusform>%n nouveau cette semaine !</numerusform>
            <numerusform>%n nouveaux cette semaine !</numerusform>
        </translation>
    </message>
    <message>
        <source>My Facts: %1</source>
        <translation>Mes calculs : %1</translation>
    </message>
</context>
<context>
    <name>number_pad::NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>Pavé numérique</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>trait d&apos;union</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
</context>
<context>
    <name>quiz</name>
    <message>
        <source>About Tallyroo   -- Version %1</source>
        <translation>À propos de Tallyroo   -- Version %1</translation>
    </message>
    <message>
        <source>Tallyroo acts much like flash cards.</source>
        <translation>Tallyroo marche comme des cartes de calcul.</translation>
    </message>
    <message>
        <source>If you want to increase the complexity, set a higher number limit.</source>
        <translation>Pour des calculs plus difficiles, choisis un plus grand nombre maximum.</translation>
    </message>
    <message>
        <source>Set it lower to reduce complexity.  The default setting is 8.</source>
        <translation>Un nombre plus petit les rend plus faciles.  Au départ, c&apos;est 8.</translation>
    </message>
    <message>
        <source>Individual math operations (plus, minus, multiply, divide) can be turned off.</source>
        <translation>Chaque opération (plus, moins, fois, divisé) peut être désactivée.</translation>
    </message>
    <message>
        <source>Negative numbers can be turned on as an option.</source>
        <translation>Les nombres négatifs peuvent être ajoutés en option.</translation>
    </message>
    <message>
        <source>Tallyroo was made by the Tallyroo developers for children learning arithmetic.</source>
        <translation>Tallyroo a été fait par les développeurs de Tallyroo pour les enfants qui apprennent à calculer.</translation>
    </message>
    <message>
        <source>Its makers hope it helps every child enjoy numbers.</source>
        <translation>Ils espèrent qu&apos;il donnera à chaque enfant le goût des nombres.</translation>
    </message>
    <message>
        <source>SO, YOU WANT TO CHEAT!!</source>
        <translation>ALORS, ON VEUT TRICHER !!</translation>
    </message>
    <message>
        <source>Caught You!</source>
        <translation>Pris sur le fait !</translation>
    </message>
    <message>
        <source>Could Not Find Windows Calculator</source>
        <translation>Aucune calculatrice trouvée</translation>
    </message>
    <message>
        <source>The grade book could not be written in:
%1</source>
        <translation>Le carnet de notes n&apos;a pas pu être écrit dans :
%1</translation>
    </message>
    <message>
        <source>The problems of this run could not be kept in:
%1: %2</source>
        <translation>Les calculs de cette partie n&apos;ont pas pu être gardés dans :
%1 : %2</translation>
    </message>
    <message>
        <source>This run was recorded in:
%1</source>
        <translation>Cette partie a été notée dans :
%1</translation>
    </message>
    <message>
        <source>There is no folder to keep it in.</source>
        <translation>Il n&apos;y a aucun dossier où la garder.</translation>
    </message>
    <message>
        <source>This run could not be recorded in the grade book.

%1</source>
        <translation>Cette partie n&apos;a pas pu être notée dans le carnet de notes.

%1</translation>
    </message>
    <message>
        <source>Enter Upper Limit Number</source>
        <translation>Écris le plus grand nombre</translation>
    </message>
    <message>
        <source>Current Setting is: %1</source>
        <translation>Pour l&apos;instant : %1</translation>
    </message>
    <message>
        <source>Input Your Name</source>
        <translation>Écris ton prénom</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Check Answer *</source>
        <translation>Vérifier *</translation>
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
        <translation>table de %1</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer, Try Again</source>
        <translation>Dommage, c&apos;est faux, essaie encore</translation>
    </message>
    <message>
        <source>Sorry, The Correct Answer is: %1</source>
        <translation>Dommage, la bonne réponse était : %1</translation>
    </message>
    <message>
        <source>Correct, Way to Go</source>
        <translation>Bravo, c&apos;est juste !</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 equals</source>
        <comment>a problem said in words</comment>
        <translation>%1 égale</translation>
    </message>
    <message>
        <source>Score %1 percent</source>
        <translation>Score %1 pour cent</translation>
    </message>
    <message>
        <source>Do You Want To Mix Up The %1 Problems?</source>
        <translation>Veux-tu mélanger les calculs de la %1 ?</translation>
    </message>
    <message>
        <source>Order or Mix Up</source>
        <translation>Dans l&apos;ordre ou mélangés</translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book, but there is no folder to keep it in.</source>
        <translation>Tallyroo note les résultats dans un carnet de notes, mais il n&apos;y a aucun dossier où le garder.</translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book in %1.</source>
        <translation>Tallyroo note les résultats dans un carnet de notes dans %1.</translation>
    </message>
    <message>
        <source>Who Is Practising?</source>
        <translation>Qui s&apos;entraîne ?</translation>
    </message>
    <message>
        <source>(Some facts could not be read)</source>
        <translation>(Certains calculs n&apos;ont pas pu être lus)</translation>
    </message>
    <message>
        <source>(No facts kept yet: a fresh start)</source>
        <translation>(Rien de gardé pour l&apos;instant : on commence)</translation>
    </message>
    <message>
        <source>OK *</source>
        <translation>OK *</translation>
    </message>
    <message>
        <source>Check Answer **</source>
        <translation>Vérifier **</translation>
    </message>
    <message>
        <source>New fact: %1 = %2!</source>
        <translation>Nouveau calcul appris : %1 = %2 !</translation>
    </message>
    <message>
        <source>You know every one of these facts! None is due today.</source>
        <translation>Tu sais tous ces calculs ! Aucun n&apos;est à revoir aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>(Type your name first)</source>
        <translation>(Tape d&apos;abord ton prénom)</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>il a changé pendant qu&apos;on l&apos;ouvrait</translation>
    </message>
    <message>
        <source>a link made by another user</source>
        <translation>un lien créé par un autre utilisateur</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>it is locked by another program</source>
        <translation>un autre programme l&apos;a verrouillé</translation>
    </message>
    <message>
        <source>, and what went out of it could not be taken back (%1)</source>
        <translation>, et ce qui était déjà écrit n&apos;a pas pu être retiré (%1)</translation>
    </message>
    <message>
        <source>Doing OK, Keep On Trying.</source>
        <translation>Pas mal, continue comme ça.</translation>
    </message>
    <message>
        <source>Doing Good!</source>
        <translation>C&apos;est bien !</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>Excellent travail !</translation>
    </message>
    <message>
        <source>Excellent Almost Perfect!</source>
        <translation>Excellent, presque parfait !</translation>
    </message>
    <message>
        <source>Perfect, Outstanding Job!</source>
        <translation>Parfait, travail remarquable !</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Subtr</source>
        <translation>Soustr</translation>
    </message>
    <message>
        <source>Mult</source>
        <translation>Mult</translation>
    </message>
    <message>
        <source>Div</source>
        <translation>Div</translation>
    </message>
    <message>
        <source>Neg Num</source>
        <translation>Nég</translation>
    </message>
    <message>
        <source>Name Not Entered</source>
        <translation>Nom non saisi</translation>
    </message>
    <message>
        <source>a link to another link</source>
        <translation>un lien vers un autre lien</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>the file server did not keep the line whole</source>
        <translation>le serveur de fichiers n&apos;a pas gardé la ligne entière</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>il porte aussi un autre nom (un lien physique)</translation>
    </message>
    <message>
        <source>more users may use it than a file of Tallyroo&apos;s own</source>
        <translation>plus d’utilisateurs peuvent s’en servir que d’un fichier créé par Tallyroo</translation>
    </message>
</context>
<context>
    <name>records::ReadOnlyFile</name>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>c&apos;est %1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>reading stopped part way: %1</source>
        <translation>la lecture s&apos;est arrêtée en cours : %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>pas un fichier</translation>
    </message>
    <message>
        <source>only its first %1 were read, far more than any class&apos;s records</source>
        <translation>seuls ses premiers %1 ont été lus, bien plus que les relevés d’une classe</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Tallyroo Report</source>
        <translation>Bilan Tallyroo</translation>
    </message>
    <message>
        <source>Files read: %1   Runs: %2   Children: %3   Lines not understood: %4   Runs with dates or times not understood: %5</source>
        <translation>Fichiers lus : %1   Parties : %2   Enfants : %3   Lignes non comprises : %4   Parties à date ou heure non comprise : %5</translation>
    </message>
    <message>
        <source>Facts lines not used: %1</source>
        <translation>Lignes de calculs non utilisées : %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Non lu : %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>--csv and --facts write different tables; give one of them</source>
        <translation>--csv et --facts écrivent des tableaux différents ; n&apos;en donnez qu&apos;un</translation>
    </message>
    <message>
        <source>no grade book at %1.</source>
        <translation>aucun carnet de notes à %1.</translation>
    </message>
    <message>
        <source> nor at </source>
        <translation> ni à </translation>
    </message>
    <message>
        <source>the CSV could not be written to standard output.</source>
        <translation>le CSV n&apos;a pas pu être écrit sur la sortie standard.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>%1 not understood: %2</source>
        <translation>%1 non comprise : %2</translation>
    </message>
    <message>
        <source>note: runs whose date or time could not be read: %1 (they are in the CSV as written)</source>
        <translation>remarque : parties dont la date ou l&apos;heure n&apos;a pas pu être lue : %1 (elles sont dans le CSV telles qu&apos;écrites)</translation>
    </message>
    <message>
        <source>note: facts lines not understood: %1</source>
        <translation>remarque : lignes de calculs non comprises : %1</translation>
    </message>
    <message>
        <source>note: facts lines whose run is in no grade book read: %1</source>
        <translation>remarque : lignes de calculs dont la partie n&apos;est dans aucun carnet lu : %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>met once</source>
        <translation>vu une fois</translation>
    </message>
    <message>
        <source>%1, right at the first try %2, median %3</source>
        <translation>%1, juste du premier coup %2, médiane %3</translation>
    </message>
    <message>
        <source>right at the first try</source>
        <translation>juste du premier coup</translation>
    </message>
    <message>
        <source>right at try %1</source>
        <translation>juste au %1e essai</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1 : %2, %3</translation>
    </message>
    <message>
        <source>%1 = %2: %3</source>
        <translation>%1 = %2 : %3</translation>
    </message>
    <message>
        <source>note: no %1 beside the grade books read: their runs&apos; problems were not kept, or the file was deleted.</source>
        <translation>remarque : pas de %1 à côté des carnets lus : les calculs de leurs parties n&apos;ont pas été gardés, ou le fichier a été supprimé.</translation>
    </message>
    <message>
        <source>the folder holds no %1</source>
        <translation>le dossier ne contient aucun %1</translation>
    </message>
    <message>
        <source>(empty line)</source>
        <translation>(ligne vide)</translation>
    </message>
    <message>
        <source>Start, %1</source>
        <translation>Début, %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines not understood</source>
        <translation>
            <numerusform>%1 : %n autre ligne non comprise</numerusform>
            <numerusform>%1 : %n autres lignes non comprises</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>met %n times</source>
        <translation>
            <numerusform>vu %n fois</numerusform>
            <numerusform>vu %n fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not right, %n tries</source>
        <translation>
            <numerusform>pas juste, %n essai</numerusform>
            <numerusform>pas juste, %n essais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the last %n times:</source>
        <translation>
            <numerusform>la dernière fois :</numerusform>
            <numerusform>les %n dernières fois :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (a line of %n bytes, too long to be a run)</source>
        <translation>
            <numerusform>... (une ligne de %n octet, trop longue pour une partie)</numerusform>
            <numerusform>... (une ligne de %n octets, trop longue pour une partie)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (%n more characters)</source>
        <translation>
            <numerusform>... (%n caractère de plus)</numerusform>
            <numerusform>... (%n caractères de plus)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies set aside: %1</source>
        <translation>Copies mises de côté : %1</translation>
    </message>
    <message>
        <source>Facts lines not understood: %1. Facts lines whose run is in no grade book read: %2. Facts lines set aside as copies of lines an earlier facts file holds: %3.</source>
        <translation>Lignes de calculs non comprises : %1. Lignes de calculs dont la partie n&apos;est dans aucun carnet lu : %2. Lignes de calculs mises de côté comme copies de lignes d&apos;un fichier de calculs précédent : %3.</translation>
    </message>
    <message>
        <source>note: runs set aside as copies of runs an earlier grade book holds: %1</source>
        <translation>remarque : parties mises de côté comme copies de parties d&apos;un carnet précédent : %1</translation>
    </message>
    <message>
        <source>note: facts lines set aside as copies of lines an earlier facts file holds: %1</source>
        <translation>remarque : lignes de calculs mises de côté comme copies de lignes d&apos;un fichier de calculs précédent : %1</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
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
        <translation>Usage : tallyroo-report [CHEMIN...]
        tallyroo-report --csv [CHEMIN...]
        tallyroo-report --facts [CHEMIN...]

Montre les parties de chaque enfant dans les carnets de notes de Tallyroo : un
graphique des scores au fil du temps, un tableau des parties, et une grille des
calculs que l&apos;enfant sait (7 X 8, 9 - 4, ...). Les carnets sont seulement lus,
jamais modifiés.

Chaque CHEMIN est un carnet de notes ou un dossier. Un dossier vaut pour chaque
%1 qu&apos;il contient : un enseignant peut ainsi réunir les carnets
des ordinateurs d&apos;une classe dans un dossier, sous les noms
&quot;Tallyroo_Grade-Book (PC 7).TXT&quot; et ainsi de suite. Les parties d&apos;un même nom
sont celles d&apos;un même enfant, quels que soient leur fichier, la casse de ses
lettres ou les blancs qui l&apos;entourent ; l&apos;enfant porte le nom de sa dernière
partie. Une partie dont un fichier précédent contient aussi la ligne (un
carnet copié deux fois) compte une fois, et ses calculs aussi.

Sans CHEMIN, chaque carnet que Tallyroo écrit pour cet utilisateur est lu :
  %2

Les calculs viennent de %5 à côté de chaque carnet, où
Tallyroo garde chaque calcul d&apos;une partie, et dans un dossier de chaque
%6 (les copies d&apos;un enseignant). Une ligne de calculs sert
quand la partie qu&apos;elle nomme est dans un carnet lu ; sans ce fichier, seuls
les calculs manquent.

Les dates et les heures sont lues dans les formes de cet ordinateur, puis dans
celles d&apos;un ordinateur réglé en anglais des États-Unis, sans langue (C), en
anglais britannique ou dans une autre langue de Tallyroo (allemand, français,
espagnol, italien, portugais du Brésil, néerlandais, polonais), car un carnet
peut avoir été écrit sur un autre ordinateur.

Seuls les fichiers ordinaires sont lus : un tube nommé ou un périphérique est
refusé. Une ligne de plus de %3 octets n&apos;est pas une partie ; elle est citée
raccourcie, avec sa longueur.

Options :
  --csv       Écrire les parties en CSV sur la sortie standard ; aucune fenêtre
              ne s&apos;ouvre. RFC 4180 en UTF-8, chaque ligne finit par CR LF : une
              ligne d&apos;en-tête, puis une ligne par partie, fichier après
              fichier. Quand plusieurs fichiers sont lus, une première colonne,
              File, nomme le fichier de chaque partie. Chaque date et heure
              figure telle qu&apos;écrite et en ISO 8601 (2024-03-09, 16:05:12),
              cette dernière vide quand elle n&apos;a pas pu être lue. Les nombres
              sont de simples nombres. Un texte qui commence par =, +, -, @
              (même après des blancs), une tabulation ou un retour chariot,
              qu&apos;un tableur prendrait pour une formule, commence plutôt par une
              apostrophe, entre guillemets : un nom comme =HYPERLINK(...) reste
              un nom.
              Chaque ligne non comprise est citée sur la sortie d&apos;erreur avec
              son numéro (les %4 premières de chaque fichier ; les autres sont
              comptées), et une remarque y compte les parties dont la date ou
              l&apos;heure n&apos;a pas pu être lue.
  --facts     Écrire les calculs vus par chaque enfant en CSV sur la sortie
              standard, comme --csv écrit les parties : une ligne par enfant et
              par calcul, avec les colonnes Child, Operation (add, subtract,
              multiply, divide), First et Second (les nombres tels que
              montrés), Times met, Right at the first try, Median seconds
              (jusqu&apos;au premier essai) et State : known (juste du premier coup
              en moins de 3 secondes les deux dernières fois), right once (donc
              la seule fois : encore une pour être sûr), right but slow, ou
              still missed (pas juste du premier coup l&apos;une des deux dernières
              fois). Avec plusieurs carnets, une première colonne, File, nomme
              ceux des parties du calcul. La même protection contre les
              formules ; les fichiers non lus et les lignes de calculs non
              utilisées sont signalés sur la sortie d&apos;erreur.
  -h, --help  Afficher cette aide.

Les options propres à Qt, comme -platform ou -style, sont aussi acceptées.

Code de sortie : 0 quand chaque carnet et chaque fichier de calculs a été lu
(lignes non comprises comprises), 1 quand l&apos;un n&apos;a pas pu être lu ou qu&apos;aucun
carnet n&apos;a été trouvé (les autres sont tout de même montrés), 2 quand la ligne
de commande est fausse.
</translation>
    </message>
    <message>
        <source>Divided by %1</source>
        <translation>Divisé par %1</translation>
    </message>
    <message>
        <source>Second number %1</source>
        <translation>Deuxième nombre %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Résultat %1</translation>
    </message>
    <message>
        <source>First number %1</source>
        <translation>Premier nombre %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>additions</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>soustractions</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>multiplications</translation>
    </message>
    <message>
        <source>division</source>
        <translation>divisions</translation>
    </message>
    <message>
        <source>Rows: the answer. Columns: the number divided by. 56 ÷ 7 = 8 is in row 8, column 7.</source>
        <translation>Lignes : le résultat. Colonnes : le diviseur. 56 ÷ 7 = 8 est à la ligne 8, colonne 7.</translation>
    </message>
    <message>
        <source>Rows: the first number. Columns: the second number.</source>
        <translation>Lignes : le premier nombre. Colonnes : le deuxième nombre.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts met lie beyond 0 to 12 (larger numbers or negative ones); they count in the list.</source>
        <translation>
            <numerusform>%n calcul vu sort de 0 à 12 (un nombre plus grand ou négatif) ; il compte dans la liste.</numerusform>
            <numerusform>%n calculs vus sortent de 0 à 12 (des nombres plus grands ou négatifs) ; ils comptent dans la liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>What goes on paper?</source>
        <translation>Que mettre sur papier ?</translation>
    </message>
    <message>
        <source>The page of %1 only, for their &amp;parents</source>
        <translation>Seulement la page de %1, pour ses &amp;parents</translation>
    </message>
    <message>
        <source>The &amp;class: its grids and the table of the children</source>
        <translation>La &amp;classe : ses grilles et le tableau des enfants</translation>
    </message>
    <message>
        <source>The class, then a page for &amp;every child</source>
        <translation>La classe, puis une page pour chaque &amp;enfant</translation>
    </message>
    <message numerus="yes">
        <source>%n runs were set aside: an earlier grade book read holds the same lines, so the file is a copy, or holds one. Each run counts once.</source>
        <translation>
            <numerusform>%n partie a été mise de côté : un carnet lu avant contient les mêmes lignes, donc le fichier est une copie, ou en contient une. Chaque partie compte une fois.</numerusform>
            <numerusform>%n parties ont été mises de côté : un carnet lu avant contient les mêmes lignes, donc le fichier est une copie, ou en contient une. Chaque partie compte une fois.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by another pupil: %1</source>
        <translation>Créé par un autre élève : %1</translation>
    </message>
    <message>
        <source>%1 is named for %2 but was made by %3.</source>
        <translation>%1 porte le nom de %2 mais a été créé par %3.</translation>
    </message>
</context>
<context>
    <name>report::ChildrenModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Calculs sus</translation>
    </message>
    <message>
        <source>Facts still missed</source>
        <translation>Calculs encore ratés</translation>
    </message>
    <message>
        <source>Facts right but slow</source>
        <translation>Calculs justes mais lents</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Ratés</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lents</translation>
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
        <translation>sur %1 qui l&apos;ont vu : %2 %3, %4 %5, %6 %7, %8 %9</translation>
    </message>
    <message>
        <source>✓%1 ✗%2</source>
        <translation>✓%1 ✗%2</translation>
    </message>
    <message>
        <source>%1 = %2: %3;
%4</source>
        <translation>%1 = %2 : %3 ;
%4</translation>
    </message>
    <message>
        <source>%1: no child has met it</source>
        <translation>%1 : aucun enfant ne l&apos;a encore vu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n children know it</source>
        <translation>
            <numerusform>%n enfant le sait</numerusform>
            <numerusform>%n enfants le savent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still miss it</source>
        <translation>
            <numerusform>%n le rate encore</numerusform>
            <numerusform>%n le ratent encore</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ClassView</name>
    <message>
        <source>Operations of the class</source>
        <translation>Opérations de la classe</translation>
    </message>
    <message>
        <source>Children who still miss the fact chosen</source>
        <translation>Enfants qui ratent encore le calcul choisi</translation>
    </message>
    <message>
        <source>Each cell: ✓ how many children know the fact, ✗ how many still miss it; its colours, left to right, the share of the children who met it in each state:</source>
        <translation>Chaque case : ✓ combien d&apos;enfants savent le calcul, ✗ combien le ratent encore ; ses couleurs, de gauche à droite, la part des enfants qui l&apos;ont vu dans chaque état :</translation>
    </message>
    <message>
        <source>Children who still &amp;miss it</source>
        <translation>Enfants qui le &amp;ratent encore</translation>
    </message>
    <message>
        <source>%1 facts of the class</source>
        <translation>Calculs de la classe : %1</translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation>Aucun carnet de notes ouvert.</translation>
    </message>
    <message>
        <source>No problems of the runs read were found. Tallyroo keeps every problem of a run in %1 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Aucun calcul des parties lues n&apos;a été trouvé. Tallyroo garde chaque calcul d&apos;une partie dans %1 à côté du carnet de notes ; les parties plus anciennes, ou dont le fichier a été supprimé, n&apos;en ont pas.</translation>
    </message>
    <message>
        <source>%1 = %2: %3; %4.</source>
        <translation>%1 = %2 : %3 ; %4.</translation>
    </message>
    <message>
        <source>%1: no child has met it yet.</source>
        <translation>%1 : aucun enfant ne l&apos;a encore vu.</translation>
    </message>
    <message>
        <source>Choose a fact in the grid to see who still misses it.</source>
        <translation>Choisis un calcul dans la grille pour voir qui le rate encore.</translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>La classe : les calculs de %n enfant</numerusform>
            <numerusform>La classe : les calculs de %n enfants</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::FactGridModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>report::FactLegend</name>
    <message>
        <source>Known: right at the first try within 3 seconds, the last two times</source>
        <translation>Su : juste du premier coup en moins de 3 secondes, les deux dernières fois</translation>
    </message>
    <message>
        <source>Still missed: not right at the first try in one of the last two times</source>
        <translation>Encore raté : pas juste du premier coup l&apos;une des deux dernières fois</translation>
    </message>
    <message>
        <source>Not met yet: never tried</source>
        <translation>Pas encore vu : jamais essayé</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Right once: right at the first try within 3 seconds the only time; one more to be sure</source>
        <translation>Juste une fois : juste du premier coup en moins de 3 secondes la seule fois ; encore une pour être sûr</translation>
    </message>
    <message>
        <source>Right but slow: right at the first try, but more than 3 seconds in one of the last two times</source>
        <translation>Juste mais lent : juste du premier coup, mais plus de 3 secondes l&apos;une des deux dernières fois</translation>
    </message>
</context>
<context>
    <name>report::FactsView</name>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation>Calculs : %1</translation>
    </message>
    <message>
        <source>Facts to practise next</source>
        <translation>À travailler ensuite</translation>
    </message>
    <message>
        <source>Facts to &amp;practise next</source>
        <translation>À &amp;travailler ensuite</translation>
    </message>
    <message>
        <source>No child is chosen.</source>
        <translation>Aucun enfant choisi.</translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Aucun calcul des parties de %1 n&apos;a été trouvé. Tallyroo garde chaque calcul d&apos;une partie dans %2 à côté du carnet de notes ; les parties plus anciennes, ou dont le fichier a été supprimé, n&apos;en ont pas.</translation>
    </message>
    <message>
        <source>Facts of %1</source>
        <translation>Calculs de %1</translation>
    </message>
    <message>
        <source>%1 = %2, %3: %4. Last time: %5.</source>
        <translation>%1 = %2, %3 : %4. Dernière fois : %5.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>Choose a fact in the grid to see how it went; the pointer on a fact shows each time.</source>
        <translation>Choisis un calcul dans la grille pour voir comment il s&apos;est passé ; le pointeur sur un calcul montre chaque fois.</translation>
    </message>
    <message>
        <source>Known: right at the first try within %1 s, the last two times.</source>
        <translation>Su : juste du premier coup en %1 s au plus, les deux dernières fois.</translation>
    </message>
    <message>
        <source>Known: right at the first try within %1 s, the last two times (later than 3 s for this child&apos;s slower typing).</source>
        <translation>Su : juste du premier coup en %1 s au plus, les deux dernières fois (plus que 3 s, car cet enfant tape plus lentement).</translation>
    </message>
</context>
<context>
    <name>report::KnownFactsChart</name>
    <message>
        <source>Facts known, week by week</source>
        <translation>Calculs sus, semaine par semaine</translation>
    </message>
    <message>
        <source>week of %1: %2</source>
        <translation>semaine du %1 : %2</translation>
    </message>
    <message>
        <source>%1 known now. %2.</source>
        <translation>%1 sus maintenant. %2.</translation>
    </message>
    <message>
        <source>Facts known, week by week: %1 now</source>
        <translation>Calculs sus, semaine par semaine : %1 maintenant</translation>
    </message>
</context>
<context>
    <name>report::NotUnderstoodPanel</name>
    <message>
        <source>Lines not understood</source>
        <translation>Lignes non comprises</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Lines not &amp;understood: %1</source>
        <translation>Lignes non &amp;comprises : %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines of %1</source>
        <translation>
            <numerusform>... et %n autre ligne de %1</numerusform>
            <numerusform>... et %n autres lignes de %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::OperationGridPage</name>
    <message>
        <source>No %1 met yet.</source>
        <translation>Pas encore de %1.</translation>
    </message>
</context>
<context>
    <name>report::ReadingPanel</name>
    <message>
        <source>Reading the grade books</source>
        <translation>Lecture des carnets de notes</translation>
    </message>
    <message>
        <source>Reading the grade books and their facts: %1 of %2</source>
        <translation>Lecture des carnets de notes et de leurs calculs : %1 sur %2</translation>
    </message>
    <message>
        <source>Reading the grade books and their facts</source>
        <translation>Lecture des carnets de notes et de leurs calculs</translation>
    </message>
</context>
<context>
    <name>report::ReportPaper</name>
    <message>
        <source>1 run, on %1.</source>
        <translation>1 partie, le %1.</translation>
    </message>
    <message>
        <source>Latest score %1 %, best %2 %.</source>
        <translation>Dernier score %1 %, meilleur %2 %.</translation>
    </message>
    <message>
        <source>Facts met: %1; %2.</source>
        <translation>Calculs vus : %1 ; %2.</translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found, so there are no facts to show. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Aucun calcul des parties de %1 n&apos;a été trouvé, il n&apos;y a donc aucun calcul à montrer. Tallyroo garde chaque calcul d&apos;une partie dans %2 à côté du carnet de notes ; les parties plus anciennes, ou dont le fichier a été supprimé, n&apos;en ont pas.</translation>
    </message>
    <message>
        <source>Facts to practise next, weakest first:</source>
        <translation>À travailler ensuite, les plus fragiles d&apos;abord :</translation>
    </message>
    <message>
        <source>No problems of the runs read were found. Tallyroo keeps every problem of a run in %1 beside the grade book.</source>
        <translation>Aucun calcul des parties lues n&apos;a été trouvé. Tallyroo garde chaque calcul d&apos;une partie dans %1 à côté du carnet de notes.</translation>
    </message>
    <message>
        <source>Each cell: ✓ how many children know the fact, ✗ how many still miss it; its colours, left to right, the share of the children who met it in each state.</source>
        <translation>Chaque case : ✓ combien d&apos;enfants savent le calcul, ✗ combien le ratent encore ; ses couleurs, de gauche à droite, la part des enfants qui l&apos;ont vu dans chaque état.</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Right once</source>
        <translation>Justes une fois</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Justes mais lents</translation>
    </message>
    <message>
        <source>Still missed</source>
        <translation>Encore ratés</translation>
    </message>
    <message>
        <source>The children, with their facts</source>
        <translation>Les enfants et leurs calculs</translation>
    </message>
    <message>
        <source>The children, with their facts (continued)</source>
        <translation>Les enfants et leurs calculs (suite)</translation>
    </message>
    <message>
        <source>%1 known, %2 right once, %3 right but slow, %4 still missed</source>
        <translation>%1 sus, %2 justes une fois, %3 justes mais lents, %4 encore ratés</translation>
    </message>
    <message>
        <source>No %1 met yet.</source>
        <translation>Pas encore de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, from %1 to %2.</source>
        <translation>
            <numerusform>%n partie, du %1 au %2.</numerusform>
            <numerusform>%n parties, du %1 au %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>La classe : les calculs de %n enfant</numerusform>
            <numerusform>La classe : les calculs de %n enfants</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Window size grip</source>
        <translation>Poignée de taille de la fenêtre</translation>
    </message>
    <message>
        <source>Tallyroo Report</source>
        <translation>Bilan Tallyroo</translation>
    </message>
    <message>
        <source>Divider between the children and the runs</source>
        <translation>Séparateur entre les enfants et les parties</translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation>Aucun carnet de notes ouvert.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open Grade Books...</source>
        <translation>&amp;Ouvrir des carnets de notes...</translation>
    </message>
    <message>
        <source>Open &amp;Folder of Grade Books...</source>
        <translation>Ouvrir un &amp;dossier de carnets...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Save &amp;Chart as PNG...</source>
        <translation>Enregistrer le &amp;graphique en PNG...</translation>
    </message>
    <message>
        <source>Save F&amp;acts as PNG...</source>
        <translation>Enregistrer les c&amp;alculs en PNG...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Sort &amp;Children By</source>
        <translation>Trier les &amp;enfants par</translation>
    </message>
    <message>
        <source>Sort &amp;Runs By</source>
        <translation>Trier les &amp;parties par</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>C&amp;hildren</source>
        <translation>&amp;Enfants</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>&amp;Runs, newest first</source>
        <translation>&amp;Parties, les plus récentes d&apos;abord</translation>
    </message>
    <message>
        <source>Divider between the chart and the runs</source>
        <translation>Séparateur entre le graphique et les parties</translation>
    </message>
    <message>
        <source>&amp;Scores and runs</source>
        <translation>&amp;Scores et parties</translation>
    </message>
    <message>
        <source>F&amp;acts</source>
        <translation>C&amp;alculs</translation>
    </message>
    <message>
        <source>There is no grade book yet. Tallyroo writes one when a child finishes a run, at
%1

Choose one with File &gt; Open Grade Books, or a folder of them with File &gt; Open Folder of Grade Books.</source>
        <translation>Il n&apos;y a pas encore de carnet de notes. Tallyroo en écrit un quand un enfant termine une partie, à
%1

Choisissez-en un avec Fichier &gt; Ouvrir des carnets de notes, ou un dossier avec Fichier &gt; Ouvrir un dossier de carnets.</translation>
    </message>
    <message>
        <source>
or, when that folder cannot be written, at
</source>
        <translation>
ou, si ce dossier n&apos;est pas accessible en écriture, à
</translation>
    </message>
    <message>
        <source>%1 - Tallyroo Report</source>
        <translation>%1 - Bilan Tallyroo</translation>
    </message>
    <message>
        <source>%1

Choose another grade book with File &gt; Open Grade Books.</source>
        <translation>%1

Choisissez un autre carnet avec Fichier &gt; Ouvrir des carnets de notes.</translation>
    </message>
    <message>
        <source>%1 holds no runs yet.</source>
        <translation>%1 ne contient encore aucune partie.</translation>
    </message>
    <message>
        <source>These grade books hold no runs yet.</source>
        <translation>Ces carnets ne contiennent encore aucune partie.</translation>
    </message>
    <message>
        <source>The CSV could not be written to %1: %2.</source>
        <translation>Le CSV n&apos;a pas pu être écrit dans %1 : %2.</translation>
    </message>
    <message>
        <source>Runs exported to %1</source>
        <translation>Parties exportées dans %1</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>Le graphique n&apos;a pas pu être enregistré sous %1.</translation>
    </message>
    <message>
        <source>Chart saved as %1</source>
        <translation>Graphique enregistré sous %1</translation>
    </message>
    <message>
        <source>The facts could not be saved as %1.</source>
        <translation>Les calculs n&apos;ont pas pu être enregistrés sous %1.</translation>
    </message>
    <message>
        <source>Facts saved as %1</source>
        <translation>Calculs enregistrés sous %1</translation>
    </message>
    <message>
        <source>Open Grade Books</source>
        <translation>Ouvrir des carnets de notes</translation>
    </message>
    <message>
        <source>Grade books (*.TXT *.txt);;All files (*)</source>
        <translation>Carnets de notes (*.TXT *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Folder of Grade Books</source>
        <translation>Ouvrir un dossier de carnets</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Enregistrer le graphique en PNG</translation>
    </message>
    <message>
        <source>Save Facts as PNG</source>
        <translation>Enregistrer les calculs en PNG</translation>
    </message>
    <message>
        <source>%1 %2.png</source>
        <translation>%1 %2.png</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message numerus="yes">
        <source>%n grade books - Tallyroo Report</source>
        <translation>
            <numerusform>%n carnet de notes - Bilan Tallyroo</numerusform>
            <numerusform>%n carnets de notes - Bilan Tallyroo</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Fac&amp;ts CSV...</source>
        <translation>Exporter les calculs en &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exporter en &amp;PDF...</translation>
    </message>
    <message>
        <source>Scores, facts or the class</source>
        <translation>Scores, calculs ou la classe</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>C&amp;lasse</translation>
    </message>
    <message>
        <source>The facts could not be written to %1: %2.</source>
        <translation>Les calculs n&apos;ont pas pu être écrits dans %1 : %2.</translation>
    </message>
    <message>
        <source>Facts exported to %1</source>
        <translation>Calculs exportés dans %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2.</source>
        <translation>Le PDF n&apos;a pas pu être écrit dans %1 : %2.</translation>
    </message>
    <message>
        <source>PDF saved as %1</source>
        <translation>PDF enregistré sous %1</translation>
    </message>
    <message>
        <source>Export Facts CSV</source>
        <translation>Exporter les calculs en CSV</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>Bilan %1.pdf</translation>
    </message>
    <message>
        <source>class report.pdf</source>
        <translation>Bilan de la classe.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le bilan n&apos;a pas pu être imprimé.</translation>
    </message>
</context>
<context>
    <name>report::RunsModel</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Negatives</source>
        <translation>Négatifs</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>report::ScoreChartView</name>
    <message>
        <source>no operation</source>
        <translation>aucune opération</translation>
    </message>
    <message>
        <source>, negative numbers</source>
        <translation>, nombres négatifs</translation>
    </message>
    <message>
        <source>, times table %1</source>
        <translation>, table de %1</translation>
    </message>
    <message>
        <source>%1 %2
%3 %: %4 of %5
%6</source>
        <translation>%1 %2
%3 % : %4 sur %5
%6</translation>
    </message>
    <message>
        <source>Score chart</source>
        <translation>Graphique des scores</translation>
    </message>
    <message>
        <source>Run, in the file&apos;s order (dates not understood: %1)</source>
        <translation>Partie, dans l&apos;ordre du fichier (dates non comprises : %1)</translation>
    </message>
    <message>
        <source>Score of each run: %1</source>
        <translation>Score de chaque partie : %1</translation>
    </message>
    <message>
        <source>No runs</source>
        <translation>Aucune partie</translation>
    </message>
    <message>
        <source>%1: runs %2, from %3 to %4, latest score %5 %</source>
        <translation>%1 : %2 parties, du %3 au %4, dernier score %5 %</translation>
    </message>
    <message>
        <source>, practice of the child&apos;s own facts</source>
        <translation>, révision de ses propres calculs</translation>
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
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>No face</source>
        <translation>Pas de visage</translation>
    </message>
</context>
</TS>
