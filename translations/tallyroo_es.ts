<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Número más alto</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Who is practising</source>
        <translation>Quién practica</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>tallyroo: ignoring the argument &quot;%1&quot; (see tallyroo --help)
</source>
        <translation>tallyroo: se pasa por alto el argumento «%1» (ver tallyroo --help)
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

Tarjetas de cálculo para niños: una operación cada vez; el niño escribe la
respuesta y pulsa Intro, y una puntuación lleva la cuenta.

  -h, --help        mostrar esta ayuda y salir
      --version     mostrar la versión y salir
      --grade-book  mostrar dónde se anotaría la próxima partida de este usuario, y salir

El cuaderno de notas, Tallyroo_Grade-Book.TXT, se guarda en la carpeta que indica
GradeBook/Folder en ~/.config/Tallyroo/Tallyroo.conf o /etc/xdg/Tallyroo/Tallyroo.conf
(con GradeBook/Files=PerUser, cada usuario guarda allí sus propios archivos, como
&quot;Tallyroo_Grade-Book (kid1).TXT&quot;); si no, junto al programa cuando no está instalado,
y si no en la carpeta de datos del usuario (~/.local/share/Tallyroo). Si no se puede
escribir en una carpeta, se usa la siguiente.

Las opciones propias de Qt, como -platform, -style, -display o -session con sus
valores, se pasan a Qt. Cualquier otro argumento es un error (estado de salida 2),
que se indica antes de pedir ninguna pantalla.
</translation>
    </message>
    <message>
        <source>Try tallyroo --help.</source>
        <translation>Prueba tallyroo --help.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
</context>
<context>
    <name>faces</name>
    <message>
        <source>Plain face</source>
        <translation>Cara seria</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Cara sonriente</translation>
    </message>
    <message>
        <source>Grinning face</source>
        <translation>Cara muy sonriente</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Cara triste</translation>
    </message>
    <message>
        <source>Beaming face</source>
        <translation>Cara radiante</translation>
    </message>
</context>
<context>
    <name>facts</name>
    <message>
        <source>negative %1</source>
        <translation>menos %1</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 más %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 entre %2</translation>
    </message>
    <message>
        <source>known</source>
        <translation>sabida</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>bien pero lenta</translation>
    </message>
    <message>
        <source>still missed</source>
        <translation>aún falla</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>aún no vista</translation>
    </message>
    <message>
        <source>right once</source>
        <translation>bien una vez</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
</context>
<context>
    <name>main_window::TextToSpeechSpeaker</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation>No hay ningún sintetizador de voz instalado.</translation>
    </message>
    <message>
        <source>The speech engine does not work.</source>
        <translation>El sintetizador de voz no funciona.</translation>
    </message>
</context>
<context>
    <name>main_window::frmTallyroo</name>
    <message>
        <source>Add, Subtract, Multiply, Divide</source>
        <translation>Sumar, restar, multiplicar, dividir</translation>
    </message>
    <message>
        <source>Label1</source>
        <translation>Label1</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>+ Addition</source>
        <translation>+ Suma</translation>
    </message>
    <message>
        <source>- Subtraction</source>
        <translation>- Resta</translation>
    </message>
    <message>
        <source>x Multiplication</source>
        <translation>x Multiplicación</translation>
    </message>
    <message>
        <source>÷ Division</source>
        <translation>÷ División</translation>
    </message>
    <message>
        <source>-1 Allow Negative Numbers</source>
        <translation>-1 Permitir números negativos</translation>
    </message>
    <message>
        <source>Multiplication Tables</source>
        <translation>Tablas de multiplicar</translation>
    </message>
    <message>
        <source>Turn Off  X Tables</source>
        <translation>Quitar las tablas</translation>
    </message>
    <message>
        <source>%1 Times</source>
        <translation>Tabla del %1</translation>
    </message>
    <message>
        <source>Set Number Upper Limit</source>
        <translation>Elegir el número más alto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Calculadora</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Read Problems Aloud</source>
        <translation>Leer las operaciones en voz alta</translation>
    </message>
    <message>
        <source>Says each new problem, the verdict and the score</source>
        <translation>Dice cada operación nueva, el resultado y los puntos</translation>
    </message>
    <message>
        <source>&amp;Practise My Facts…</source>
        <translation>&amp;Practicar mis operaciones…</translation>
    </message>
    <message>
        <source>&amp;My Facts…</source>
        <translation>&amp;Mis operaciones…</translation>
    </message>
    <message>
        <source>Number Pad</source>
        <translation>Teclado numérico</translation>
    </message>
    <message>
        <source>Keys on screen, to answer with the mouse or by touch</source>
        <translation>Teclas en la pantalla, para responder con el ratón o con el dedo</translation>
    </message>
</context>
<context>
    <name>my_facts_window::MyFactsModel</name>
    <message>
        <source>I know it</source>
        <translation>Ya me la sé</translation>
    </message>
    <message>
        <source>I am learning it</source>
        <translation>La estoy aprendiendo</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>aún no vista</translation>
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
        <translation>Restar</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>My Facts</source>
        <translation>Mis operaciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Whose facts shall I show?</source>
        <translation>¿De quién son las operaciones que muestro?</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>%1 I know it     %2 I am learning it</source>
        <translation>%1 Ya me la sé     %2 La estoy aprendiendo</translation>
    </message>
    <message numerus="yes">
        <source>You know %1 of %n facts.</source>
        <translation>
            <numerusform>Sabes %1 de %n operación.</numerusform>
            <numerusform>Sabes %1 de %n operaciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new this week!</source>
        <translation>
            <numerusform>¡%n nueva esta semana!</numerusform>
            <numerusform>¡%n nuevas esta semana!</numerusform>
        </translation>
    </message>
    <message>
        <source>My Facts: %1</source>
        <translation>Mis operaciones: %1</translation>
    </message>
</context>
<context>
    <name>number_pad::NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>Teclado numérico</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>guion</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
</context>
<context>
    <name>quiz</name>
    <message>
        <source>About Tallyroo   -- Version %1</source>
        <translation>Acerca de Tallyroo   -- Versión %1</translation>
    </message>
    <message>
        <source>Tallyroo acts much like flash cards.</source>
        <translation>Tallyroo funciona como unas tarjetas de cálculo.</translation>
    </message>
    <message>
        <source>If you want to increase the complexity, set a higher number limit.</source>
        <translation>Para operaciones más difíciles, elige un número más alto.</translation>
    </message>
    <message>
        <source>Set it lower to reduce complexity.  The default setting is 8.</source>
        <translation>Un número más bajo las hace más fáciles.  Al principio es 8.</translation>
    </message>
    <message>
        <source>Individual math operations (plus, minus, multiply, divide) can be turned off.</source>
        <translation>Cada operación (más, menos, por, entre) se puede quitar.</translation>
    </message>
    <message>
        <source>Negative numbers can be turned on as an option.</source>
        <translation>Los números negativos se pueden añadir como opción.</translation>
    </message>
    <message>
        <source>Tallyroo was made by the Tallyroo developers for children learning arithmetic.</source>
        <translation>Tallyroo lo hicieron los desarrolladores de Tallyroo para los niños que aprenden a calcular.</translation>
    </message>
    <message>
        <source>Its makers hope it helps every child enjoy numbers.</source>
        <translation>Esperan que ayude a cada niño a disfrutar de los números.</translation>
    </message>
    <message>
        <source>SO, YOU WANT TO CHEAT!!</source>
        <translation>¡¡CONQUE QUIERES HACER TRAMPA!!</translation>
    </message>
    <message>
        <source>Caught You!</source>
        <translation>¡Te pillé!</translation>
    </message>
    <message>
        <source>Could Not Find Windows Calculator</source>
        <translation>No se encontró ninguna calculadora</translation>
    </message>
    <message>
        <source>The grade book could not be written in:
%1</source>
        <translation>No se pudo escribir el cuaderno de notas en:
%1</translation>
    </message>
    <message>
        <source>The problems of this run could not be kept in:
%1: %2</source>
        <translation>No se pudieron guardar las operaciones de esta partida en:
%1: %2</translation>
    </message>
    <message>
        <source>This run was recorded in:
%1</source>
        <translation>Esta partida se anotó en:
%1</translation>
    </message>
    <message>
        <source>There is no folder to keep it in.</source>
        <translation>No hay ninguna carpeta donde guardarla.</translation>
    </message>
    <message>
        <source>This run could not be recorded in the grade book.

%1</source>
        <translation>Esta partida no se pudo anotar en el cuaderno de notas.

%1</translation>
    </message>
    <message>
        <source>Enter Upper Limit Number</source>
        <translation>Escribe el número más alto</translation>
    </message>
    <message>
        <source>Current Setting is: %1</source>
        <translation>Ahora es: %1</translation>
    </message>
    <message>
        <source>Input Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Check Answer *</source>
        <translation>Comprobar *</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>OK #</source>
        <translation>Aceptar #</translation>
    </message>
    <message>
        <source>%1X</source>
        <comment>a times table practised</comment>
        <translation>tabla del %1</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer, Try Again</source>
        <translation>Lo siento, no es correcto. Inténtalo otra vez</translation>
    </message>
    <message>
        <source>Sorry, The Correct Answer is: %1</source>
        <translation>Lo siento, la respuesta correcta es: %1</translation>
    </message>
    <message>
        <source>Correct, Way to Go</source>
        <translation>¡Correcto, muy bien!</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 equals</source>
        <comment>a problem said in words</comment>
        <translation>%1 es igual a</translation>
    </message>
    <message>
        <source>Score %1 percent</source>
        <translation>Puntos %1 por ciento</translation>
    </message>
    <message>
        <source>Do You Want To Mix Up The %1 Problems?</source>
        <translation>¿Quieres mezclar las operaciones de la %1?</translation>
    </message>
    <message>
        <source>Order or Mix Up</source>
        <translation>En orden o mezcladas</translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book, but there is no folder to keep it in.</source>
        <translation>Tallyroo guarda los resultados en un cuaderno de notas, pero no hay ninguna carpeta donde guardarlo.</translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book in %1.</source>
        <translation>Tallyroo guarda los resultados en un cuaderno de notas en %1.</translation>
    </message>
    <message>
        <source>Who Is Practising?</source>
        <translation>¿Quién practica?</translation>
    </message>
    <message>
        <source>(Some facts could not be read)</source>
        <translation>(No se pudieron leer algunas operaciones)</translation>
    </message>
    <message>
        <source>(No facts kept yet: a fresh start)</source>
        <translation>(Aún no hay nada guardado: empezamos de cero)</translation>
    </message>
    <message>
        <source>OK *</source>
        <translation>Aceptar *</translation>
    </message>
    <message>
        <source>Check Answer **</source>
        <translation>Comprobar **</translation>
    </message>
    <message>
        <source>New fact: %1 = %2!</source>
        <translation>¡Nueva operación aprendida: %1 = %2!</translation>
    </message>
    <message>
        <source>You know every one of these facts! None is due today.</source>
        <translation>¡Te sabes todas estas operaciones! Hoy no toca repasar ninguna.</translation>
    </message>
    <message>
        <source>(Type your name first)</source>
        <translation>(Primero escribe tu nombre)</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>cambió mientras se abría</translation>
    </message>
    <message>
        <source>a link made by another user</source>
        <translation>un enlace de otro usuario</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>it is locked by another program</source>
        <translation>otro programa lo tiene bloqueado</translation>
    </message>
    <message>
        <source>, and what went out of it could not be taken back (%1)</source>
        <translation>, y lo ya escrito no se pudo deshacer (%1)</translation>
    </message>
    <message>
        <source>Doing OK, Keep On Trying.</source>
        <translation>Vas bien, sigue intentándolo.</translation>
    </message>
    <message>
        <source>Doing Good!</source>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>¡Buen trabajo!</translation>
    </message>
    <message>
        <source>Excellent Almost Perfect!</source>
        <translation>¡Excelente, casi perfecto!</translation>
    </message>
    <message>
        <source>Perfect, Outstanding Job!</source>
        <translation>¡Perfecto, un trabajo excelente!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Subtr</source>
        <translation>Rest</translation>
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
        <translation>Neg</translation>
    </message>
    <message>
        <source>Name Not Entered</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>a link to another link</source>
        <translation>un enlace a otro enlace</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>the file server did not keep the line whole</source>
        <translation>el servidor de archivos no guardó la línea entera</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>tiene también otro nombre (un enlace duro)</translation>
    </message>
    <message>
        <source>more users may use it than a file of Tallyroo&apos;s own</source>
        <translation>más usuarios pueden usarlo que un archivo creado por Tallyroo</translation>
    </message>
</context>
<context>
    <name>records::ReadOnlyFile</name>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>reading stopped part way: %1</source>
        <translation>la lectura se detuvo a medias: %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>only its first %1 were read, far more than any class&apos;s records</source>
        <translation>solo se leyeron sus primeros %1, mucho más que los registros de una clase</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Tallyroo Report</source>
        <translation>Informe de Tallyroo</translation>
    </message>
    <message>
        <source>Files read: %1   Runs: %2   Children: %3   Lines not understood: %4   Runs with dates or times not understood: %5</source>
        <translation>Archivos leídos: %1   Partidas: %2   Niños: %3   Líneas no entendidas: %4   Partidas con fecha u hora no entendida: %5</translation>
    </message>
    <message>
        <source>Facts lines not used: %1</source>
        <translation>Líneas de operaciones no usadas: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>No leído: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>--csv and --facts write different tables; give one of them</source>
        <translation>--csv y --facts escriben tablas distintas; indique solo una</translation>
    </message>
    <message>
        <source>no grade book at %1.</source>
        <translation>no hay cuaderno de notas en %1.</translation>
    </message>
    <message>
        <source> nor at </source>
        <translation> ni en </translation>
    </message>
    <message>
        <source>the CSV could not be written to standard output.</source>
        <translation>no se pudo escribir el CSV en la salida estándar.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>%1 not understood: %2</source>
        <translation>%1 no entendida: %2</translation>
    </message>
    <message>
        <source>note: runs whose date or time could not be read: %1 (they are in the CSV as written)</source>
        <translation>nota: partidas cuya fecha u hora no se pudo leer: %1 (están en el CSV tal como se escribieron)</translation>
    </message>
    <message>
        <source>note: facts lines not understood: %1</source>
        <translation>nota: líneas de operaciones no entendidas: %1</translation>
    </message>
    <message>
        <source>note: facts lines whose run is in no grade book read: %1</source>
        <translation>nota: líneas de operaciones cuya partida no está en ningún cuaderno leído: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>met once</source>
        <translation>vista una vez</translation>
    </message>
    <message>
        <source>%1, right at the first try %2, median %3</source>
        <translation>%1, bien a la primera %2, mediana %3</translation>
    </message>
    <message>
        <source>right at the first try</source>
        <translation>bien a la primera</translation>
    </message>
    <message>
        <source>right at try %1</source>
        <translation>bien al intento %1</translation>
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
        <translation>nota: no hay %1 junto a los cuadernos leídos: las operaciones de sus partidas no se guardaron, o el archivo se borró.</translation>
    </message>
    <message>
        <source>the folder holds no %1</source>
        <translation>la carpeta no contiene ningún %1</translation>
    </message>
    <message>
        <source>(empty line)</source>
        <translation>(línea vacía)</translation>
    </message>
    <message>
        <source>Start, %1</source>
        <translation>Inicio, %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines not understood</source>
        <translation>
            <numerusform>%1: %n línea más no entendida</numerusform>
            <numerusform>%1: %n líneas más no entendidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>met %n times</source>
        <translation>
            <numerusform>vista %n vez</numerusform>
            <numerusform>vista %n veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not right, %n tries</source>
        <translation>
            <numerusform>mal, %n intento</numerusform>
            <numerusform>mal, %n intentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the last %n times:</source>
        <translation>
            <numerusform>la última vez:</numerusform>
            <numerusform>las últimas %n veces:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (a line of %n bytes, too long to be a run)</source>
        <translation>
            <numerusform>... (una línea de %n byte, demasiado larga para ser una partida)</numerusform>
            <numerusform>... (una línea de %n bytes, demasiado larga para ser una partida)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (%n more characters)</source>
        <translation>
            <numerusform>... (%n carácter más)</numerusform>
            <numerusform>... (%n caracteres más)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies set aside: %1</source>
        <translation>Copias apartadas: %1</translation>
    </message>
    <message>
        <source>Facts lines not understood: %1. Facts lines whose run is in no grade book read: %2. Facts lines set aside as copies of lines an earlier facts file holds: %3.</source>
        <translation>Líneas de operaciones no entendidas: %1. Líneas de operaciones cuya partida no está en ningún cuaderno leído: %2. Líneas de operaciones apartadas por ser copias de líneas de un archivo de operaciones anterior: %3.</translation>
    </message>
    <message>
        <source>note: runs set aside as copies of runs an earlier grade book holds: %1</source>
        <translation>nota: partidas apartadas por ser copias de partidas de un cuaderno anterior: %1</translation>
    </message>
    <message>
        <source>note: facts lines set aside as copies of lines an earlier facts file holds: %1</source>
        <translation>nota: líneas de operaciones apartadas por ser copias de líneas de un archivo de operaciones anterior: %1</translation>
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
        <translation>Uso: tallyroo-report [RUTA...]
     tallyroo-report --csv [RUTA...]
     tallyroo-report --facts [RUTA...]

Muestra las partidas de cada niño en los cuadernos de notas de Tallyroo: un
gráfico de los puntos a lo largo del tiempo, una tabla de las partidas y una
cuadrícula de las operaciones que el niño sabe (7 X 8, 9 - 4, ...). Los
cuadernos solo se leen, nunca se cambian.

Cada RUTA es un cuaderno de notas o una carpeta. Una carpeta vale por cada
%1 que contiene, así que un maestro puede reunir los cuadernos
de los ordenadores de una clase en una carpeta, como
&quot;Tallyroo_Grade-Book (PC 7).TXT&quot; y así sucesivamente. Las partidas de un mismo
nombre son de un mismo niño, vengan del archivo que vengan, estén sus letras
en mayúsculas o minúsculas o haya espacios alrededor; el niño lleva el nombre
de su última partida. Una partida cuya línea también tiene un archivo anterior
(un cuaderno copiado dos veces) cuenta una vez, y lo mismo sus operaciones.

Sin RUTA se lee cada cuaderno que Tallyroo escribe para este usuario:
  %2

Las operaciones vienen de %5 junto a cada cuaderno, donde
Tallyroo guarda cada operación de una partida, y en una carpeta de cada
%6 (las copias de un maestro). Una línea de operaciones se
usa cuando la partida que nombra está en un cuaderno leído; sin el archivo,
solo faltan las operaciones.

Las fechas y horas se leen en las formas de este ordenador, y luego en las de
un ordenador en inglés de Estados Unidos, sin configuración regional (C), en
inglés británico o en otro idioma de Tallyroo (alemán, francés, español,
italiano, portugués de Brasil, neerlandés, polaco), ya que un cuaderno puede
haberse escrito en otro ordenador.

Solo se leen archivos normales: una tubería con nombre o un dispositivo se
rechaza. Una línea de más de %3 bytes no es una partida; se nombra acortada,
con su longitud.

Opciones:
  --csv       Escribir las partidas como CSV en la salida estándar; no se abre
              ninguna ventana. RFC 4180 en UTF-8, cada fila termina en CR LF:
              una fila de cabecera y luego una fila por partida, archivo tras
              archivo. Si se leen varios archivos, una primera columna, File,
              nombra el archivo de cada partida. Cada fecha y hora va tal como
              se escribió y en ISO 8601 (2024-03-09, 16:05:12), esta última
              vacía si no se pudo leer. Los números son números simples. Un
              texto que empieza por =, +, -, @ (también tras espacios), un
              tabulador o un retorno de carro, que una hoja de cálculo tomaría
              por una fórmula, empieza en cambio por un apóstrofo, entre
              comillas: un nombre como =HYPERLINK(...) sigue siendo un nombre.
              Cada línea no entendida se nombra en la salida de errores con su
              número (las %4 primeras de cada archivo; las demás se cuentan), y
              una nota allí cuenta las partidas cuya fecha u hora no se pudo
              leer.
  --facts     Escribir las operaciones que ha visto cada niño como CSV en la
              salida estándar, igual que --csv escribe las partidas: una fila
              por niño y operación, con las columnas Child, Operation (add,
              subtract, multiply, divide), First y Second (los números tal como
              se mostraron), Times met, Right at the first try, Median seconds
              (hasta el primer intento) y State: known (bien a la primera en
              menos de 3 segundos las dos últimas veces), right once (o sea, la
              única vez: una más para estar seguros), right but slow, o still
              missed (no bien a la primera en una de las dos últimas veces).
              Con varios cuadernos, una primera columna, File, nombra los de
              las partidas de la operación. La misma protección contra
              fórmulas; los archivos no leídos y las líneas de operaciones no
              usadas se indican en la salida de errores.
  -h, --help  Mostrar esta ayuda.

También se aceptan las opciones propias de Qt, como -platform o -style.

Estado de salida: 0 si se leyeron todos los cuadernos y archivos de operaciones
(con líneas no entendidas incluidas), 1 si uno no se pudo leer o no se encontró
ningún cuaderno (los demás se muestran igualmente), 2 si la línea de órdenes es
incorrecta.
</translation>
    </message>
    <message>
        <source>Divided by %1</source>
        <translation>Entre %1</translation>
    </message>
    <message>
        <source>Second number %1</source>
        <translation>Segundo número %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Resultado %1</translation>
    </message>
    <message>
        <source>First number %1</source>
        <translation>Primer número %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>sumas</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>restas</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>multiplicaciones</translation>
    </message>
    <message>
        <source>division</source>
        <translation>divisiones</translation>
    </message>
    <message>
        <source>Rows: the answer. Columns: the number divided by. 56 ÷ 7 = 8 is in row 8, column 7.</source>
        <translation>Filas: el resultado. Columnas: el divisor. 56 ÷ 7 = 8 está en la fila 8, columna 7.</translation>
    </message>
    <message>
        <source>Rows: the first number. Columns: the second number.</source>
        <translation>Filas: el primer número. Columnas: el segundo número.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts met lie beyond 0 to 12 (larger numbers or negative ones); they count in the list.</source>
        <translation>
            <numerusform>%n operación vista queda fuera de 0 a 12 (un número mayor o negativo); cuenta en la lista.</numerusform>
            <numerusform>%n operaciones vistas quedan fuera de 0 a 12 (números mayores o negativos); cuentan en la lista.</numerusform>
        </translation>
    </message>
    <message>
        <source>What goes on paper?</source>
        <translation>¿Qué se pone en papel?</translation>
    </message>
    <message>
        <source>The page of %1 only, for their &amp;parents</source>
        <translation>Solo la página de %1, para sus &amp;padres</translation>
    </message>
    <message>
        <source>The &amp;class: its grids and the table of the children</source>
        <translation>La &amp;clase: sus cuadrículas y la tabla de los niños</translation>
    </message>
    <message>
        <source>The class, then a page for &amp;every child</source>
        <translation>La clase y después una página para cada &amp;niño</translation>
    </message>
    <message numerus="yes">
        <source>%n runs were set aside: an earlier grade book read holds the same lines, so the file is a copy, or holds one. Each run counts once.</source>
        <translation>
            <numerusform>Se apartó %n partida: un cuaderno leído antes tiene las mismas líneas, así que el archivo es una copia o contiene una. Cada partida cuenta una vez.</numerusform>
            <numerusform>Se apartaron %n partidas: un cuaderno leído antes tiene las mismas líneas, así que el archivo es una copia o contiene una. Cada partida cuenta una vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by another pupil: %1</source>
        <translation>Creado por otro alumno: %1</translation>
    </message>
    <message>
        <source>%1 is named for %2 but was made by %3.</source>
        <translation>%1 lleva el nombre de %2 pero lo creó %3.</translation>
    </message>
</context>
<context>
    <name>report::ChildrenModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Operaciones sabidas</translation>
    </message>
    <message>
        <source>Facts still missed</source>
        <translation>Operaciones que aún falla</translation>
    </message>
    <message>
        <source>Facts right but slow</source>
        <translation>Operaciones bien pero lentas</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Sabidas</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Aún falla</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lentas</translation>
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
        <translation>de %1 que la han visto: %2 %3, %4 %5, %6 %7, %8 %9</translation>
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
        <translation>%1: ningún niño la ha visto</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n children know it</source>
        <translation>
            <numerusform>%n niño la sabe</numerusform>
            <numerusform>%n niños la saben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still miss it</source>
        <translation>
            <numerusform>%n aún la falla</numerusform>
            <numerusform>%n aún la fallan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ClassView</name>
    <message>
        <source>Operations of the class</source>
        <translation>Operaciones de la clase</translation>
    </message>
    <message>
        <source>Children who still miss the fact chosen</source>
        <translation>Niños que aún fallan la operación elegida</translation>
    </message>
    <message>
        <source>Each cell: ✓ how many children know the fact, ✗ how many still miss it; its colours, left to right, the share of the children who met it in each state:</source>
        <translation>Cada casilla: ✓ cuántos niños saben la operación, ✗ cuántos aún la fallan; sus colores, de izquierda a derecha, la parte de los niños que la han visto en cada estado:</translation>
    </message>
    <message>
        <source>Children who still &amp;miss it</source>
        <translation>Niños que aún la &amp;fallan</translation>
    </message>
    <message>
        <source>%1 facts of the class</source>
        <translation>Operaciones de la clase: %1</translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation>No hay ningún cuaderno de notas abierto.</translation>
    </message>
    <message>
        <source>No problems of the runs read were found. Tallyroo keeps every problem of a run in %1 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>No se encontraron operaciones de las partidas leídas. Tallyroo guarda cada operación de una partida en %1 junto al cuaderno de notas; las partidas anteriores, o cuyo archivo se borró, no tienen.</translation>
    </message>
    <message>
        <source>%1 = %2: %3; %4.</source>
        <translation>%1 = %2: %3; %4.</translation>
    </message>
    <message>
        <source>%1: no child has met it yet.</source>
        <translation>%1: ningún niño la ha visto aún.</translation>
    </message>
    <message>
        <source>Choose a fact in the grid to see who still misses it.</source>
        <translation>Elige una operación en la cuadrícula para ver quién aún la falla.</translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>La clase: las operaciones de %n niño</numerusform>
            <numerusform>La clase: las operaciones de %n niños</numerusform>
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
        <translation>Sabida: bien a la primera en menos de 3 segundos, las dos últimas veces</translation>
    </message>
    <message>
        <source>Still missed: not right at the first try in one of the last two times</source>
        <translation>Aún falla: no bien a la primera en una de las dos últimas veces</translation>
    </message>
    <message>
        <source>Not met yet: never tried</source>
        <translation>Aún no vista: nunca intentada</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>En blanco</translation>
    </message>
    <message>
        <source>Right once: right at the first try within 3 seconds the only time; one more to be sure</source>
        <translation>Bien una vez: bien a la primera en menos de 3 segundos la única vez; una más para estar seguros</translation>
    </message>
    <message>
        <source>Right but slow: right at the first try, but more than 3 seconds in one of the last two times</source>
        <translation>Bien pero lenta: bien a la primera, pero más de 3 segundos en una de las dos últimas veces</translation>
    </message>
</context>
<context>
    <name>report::FactsView</name>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation>Operaciones: %1</translation>
    </message>
    <message>
        <source>Facts to practise next</source>
        <translation>Para practicar ahora</translation>
    </message>
    <message>
        <source>Facts to &amp;practise next</source>
        <translation>Para &amp;practicar ahora</translation>
    </message>
    <message>
        <source>No child is chosen.</source>
        <translation>No se ha elegido ningún niño.</translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>No se encontraron operaciones de las partidas de %1. Tallyroo guarda cada operación de una partida en %2 junto al cuaderno de notas; las partidas anteriores, o cuyo archivo se borró, no tienen.</translation>
    </message>
    <message>
        <source>Facts of %1</source>
        <translation>Operaciones de %1</translation>
    </message>
    <message>
        <source>%1 = %2, %3: %4. Last time: %5.</source>
        <translation>%1 = %2, %3: %4. Última vez: %5.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Choose a fact in the grid to see how it went; the pointer on a fact shows each time.</source>
        <translation>Elige una operación en la cuadrícula para ver cómo fue; el puntero sobre una operación muestra cada vez.</translation>
    </message>
    <message>
        <source>Known: right at the first try within %1 s, the last two times.</source>
        <translation>Sabida: bien a la primera en %1 s como mucho, las dos últimas veces.</translation>
    </message>
    <message>
        <source>Known: right at the first try within %1 s, the last two times (later than 3 s for this child&apos;s slower typing).</source>
        <translation>Sabida: bien a la primera en %1 s como mucho, las dos últimas veces (más de 3 s, porque este niño escribe más despacio).</translation>
    </message>
</context>
<context>
    <name>report::KnownFactsChart</name>
    <message>
        <source>Facts known, week by week</source>
        <translation>Operaciones sabidas, semana a semana</translation>
    </message>
    <message>
        <source>week of %1: %2</source>
        <translation>semana del %1: %2</translation>
    </message>
    <message>
        <source>%1 known now. %2.</source>
        <translation>%1 sabidas ahora. %2.</translation>
    </message>
    <message>
        <source>Facts known, week by week: %1 now</source>
        <translation>Operaciones sabidas, semana a semana: %1 ahora</translation>
    </message>
</context>
<context>
    <name>report::NotUnderstoodPanel</name>
    <message>
        <source>Lines not understood</source>
        <translation>Líneas no entendidas</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lines not &amp;understood: %1</source>
        <translation>Líneas no &amp;entendidas: %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines of %1</source>
        <translation>
            <numerusform>... y %n línea más de %1</numerusform>
            <numerusform>... y %n líneas más de %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::OperationGridPage</name>
    <message>
        <source>No %1 met yet.</source>
        <translation>Aún no hay %1.</translation>
    </message>
</context>
<context>
    <name>report::ReadingPanel</name>
    <message>
        <source>Reading the grade books</source>
        <translation>Leyendo los cuadernos de notas</translation>
    </message>
    <message>
        <source>Reading the grade books and their facts: %1 of %2</source>
        <translation>Leyendo los cuadernos de notas y sus operaciones: %1 de %2</translation>
    </message>
    <message>
        <source>Reading the grade books and their facts</source>
        <translation>Leyendo los cuadernos de notas y sus operaciones</translation>
    </message>
</context>
<context>
    <name>report::ReportPaper</name>
    <message>
        <source>1 run, on %1.</source>
        <translation>1 partida, el %1.</translation>
    </message>
    <message>
        <source>Latest score %1 %, best %2 %.</source>
        <translation>Últimos puntos %1 %, mejores %2 %.</translation>
    </message>
    <message>
        <source>Facts met: %1; %2.</source>
        <translation>Operaciones vistas: %1; %2.</translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found, so there are no facts to show. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>No se encontraron operaciones de las partidas de %1, así que no hay operaciones que mostrar. Tallyroo guarda cada operación de una partida en %2 junto al cuaderno de notas; las partidas anteriores, o cuyo archivo se borró, no tienen.</translation>
    </message>
    <message>
        <source>Facts to practise next, weakest first:</source>
        <translation>Para practicar ahora, las más flojas primero:</translation>
    </message>
    <message>
        <source>No problems of the runs read were found. Tallyroo keeps every problem of a run in %1 beside the grade book.</source>
        <translation>No se encontraron operaciones de las partidas leídas. Tallyroo guarda cada operación de una partida en %1 junto al cuaderno de notas.</translation>
    </message>
    <message>
        <source>Each cell: ✓ how many children know the fact, ✗ how many still miss it; its colours, left to right, the share of the children who met it in each state.</source>
        <translation>Cada casilla: ✓ cuántos niños saben la operación, ✗ cuántos aún la fallan; sus colores, de izquierda a derecha, la parte de los niños que la han visto en cada estado.</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Sabidas</translation>
    </message>
    <message>
        <source>Right once</source>
        <translation>Bien una vez</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Bien pero lentas</translation>
    </message>
    <message>
        <source>Still missed</source>
        <translation>Aún falla</translation>
    </message>
    <message>
        <source>The children, with their facts</source>
        <translation>Los niños y sus operaciones</translation>
    </message>
    <message>
        <source>The children, with their facts (continued)</source>
        <translation>Los niños y sus operaciones (continuación)</translation>
    </message>
    <message>
        <source>%1 known, %2 right once, %3 right but slow, %4 still missed</source>
        <translation>%1 sabidas, %2 bien una vez, %3 bien pero lentas, %4 aún fallan</translation>
    </message>
    <message>
        <source>No %1 met yet.</source>
        <translation>Aún no hay %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, from %1 to %2.</source>
        <translation>
            <numerusform>%n partida, del %1 al %2.</numerusform>
            <numerusform>%n partidas, del %1 al %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>La clase: las operaciones de %n niño</numerusform>
            <numerusform>La clase: las operaciones de %n niños</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Window size grip</source>
        <translation>Asa de tamaño de la ventana</translation>
    </message>
    <message>
        <source>Tallyroo Report</source>
        <translation>Informe de Tallyroo</translation>
    </message>
    <message>
        <source>Divider between the children and the runs</source>
        <translation>Separador entre los niños y las partidas</translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation>No hay ningún cuaderno de notas abierto.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open Grade Books...</source>
        <translation>&amp;Abrir cuadernos de notas...</translation>
    </message>
    <message>
        <source>Open &amp;Folder of Grade Books...</source>
        <translation>Abrir una &amp;carpeta de cuadernos...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Save &amp;Chart as PNG...</source>
        <translation>Guardar el &amp;gráfico como PNG...</translation>
    </message>
    <message>
        <source>Save F&amp;acts as PNG...</source>
        <translation>Guardar las &amp;operaciones como PNG...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Sort &amp;Children By</source>
        <translation>Ordenar &amp;niños por</translation>
    </message>
    <message>
        <source>Sort &amp;Runs By</source>
        <translation>Ordenar &amp;partidas por</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Niños</translation>
    </message>
    <message>
        <source>C&amp;hildren</source>
        <translation>&amp;Niños</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>&amp;Runs, newest first</source>
        <translation>&amp;Partidas, las más recientes primero</translation>
    </message>
    <message>
        <source>Divider between the chart and the runs</source>
        <translation>Separador entre el gráfico y las partidas</translation>
    </message>
    <message>
        <source>&amp;Scores and runs</source>
        <translation>P&amp;untos y partidas</translation>
    </message>
    <message>
        <source>F&amp;acts</source>
        <translation>&amp;Operaciones</translation>
    </message>
    <message>
        <source>There is no grade book yet. Tallyroo writes one when a child finishes a run, at
%1

Choose one with File &gt; Open Grade Books, or a folder of them with File &gt; Open Folder of Grade Books.</source>
        <translation>Aún no hay ningún cuaderno de notas. Tallyroo escribe uno cuando un niño termina una partida, en
%1

Elija uno con Archivo &gt; Abrir cuadernos de notas, o una carpeta con Archivo &gt; Abrir una carpeta de cuadernos.</translation>
    </message>
    <message>
        <source>
or, when that folder cannot be written, at
</source>
        <translation>
o, si no se puede escribir en esa carpeta, en
</translation>
    </message>
    <message>
        <source>%1 - Tallyroo Report</source>
        <translation>%1 - Informe de Tallyroo</translation>
    </message>
    <message>
        <source>%1

Choose another grade book with File &gt; Open Grade Books.</source>
        <translation>%1

Elija otro cuaderno con Archivo &gt; Abrir cuadernos de notas.</translation>
    </message>
    <message>
        <source>%1 holds no runs yet.</source>
        <translation>%1 aún no contiene partidas.</translation>
    </message>
    <message>
        <source>These grade books hold no runs yet.</source>
        <translation>Estos cuadernos aún no contienen partidas.</translation>
    </message>
    <message>
        <source>The CSV could not be written to %1: %2.</source>
        <translation>No se pudo escribir el CSV en %1: %2.</translation>
    </message>
    <message>
        <source>Runs exported to %1</source>
        <translation>Partidas exportadas a %1</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>No se pudo guardar el gráfico como %1.</translation>
    </message>
    <message>
        <source>Chart saved as %1</source>
        <translation>Gráfico guardado como %1</translation>
    </message>
    <message>
        <source>The facts could not be saved as %1.</source>
        <translation>No se pudieron guardar las operaciones como %1.</translation>
    </message>
    <message>
        <source>Facts saved as %1</source>
        <translation>Operaciones guardadas como %1</translation>
    </message>
    <message>
        <source>Open Grade Books</source>
        <translation>Abrir cuadernos de notas</translation>
    </message>
    <message>
        <source>Grade books (*.TXT *.txt);;All files (*)</source>
        <translation>Cuadernos de notas (*.TXT *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open Folder of Grade Books</source>
        <translation>Abrir una carpeta de cuadernos</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Guardar el gráfico como PNG</translation>
    </message>
    <message>
        <source>Save Facts as PNG</source>
        <translation>Guardar las operaciones como PNG</translation>
    </message>
    <message>
        <source>%1 %2.png</source>
        <translation>%1 %2.png</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message numerus="yes">
        <source>%n grade books - Tallyroo Report</source>
        <translation>
            <numerusform>%n cuaderno de notas - Informe de Tallyroo</numerusform>
            <numerusform>%n cuadernos de notas - Informe de Tallyroo</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Fac&amp;ts CSV...</source>
        <translation>Exportar operaciones como CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exportar &amp;PDF...</translation>
    </message>
    <message>
        <source>Scores, facts or the class</source>
        <translation>Puntos, operaciones o la clase</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>&amp;Clase</translation>
    </message>
    <message>
        <source>The facts could not be written to %1: %2.</source>
        <translation>No se pudieron escribir las operaciones en %1: %2.</translation>
    </message>
    <message>
        <source>Facts exported to %1</source>
        <translation>Operaciones exportadas a %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2.</source>
        <translation>No se pudo escribir el PDF en %1: %2.</translation>
    </message>
    <message>
        <source>PDF saved as %1</source>
        <translation>PDF guardado como %1</translation>
    </message>
    <message>
        <source>Export Facts CSV</source>
        <translation>Exportar operaciones como CSV</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>Informe de %1.pdf</translation>
    </message>
    <message>
        <source>class report.pdf</source>
        <translation>Informe de la clase.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se pudo imprimir el informe.</translation>
    </message>
</context>
<context>
    <name>report::RunsModel</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Negatives</source>
        <translation>Negativos</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>report::ScoreChartView</name>
    <message>
        <source>no operation</source>
        <translation>ninguna operación</translation>
    </message>
    <message>
        <source>, negative numbers</source>
        <translation>, números negativos</translation>
    </message>
    <message>
        <source>, times table %1</source>
        <translation>, tabla del %1</translation>
    </message>
    <message>
        <source>%1 %2
%3 %: %4 of %5
%6</source>
        <translation>%1 %2
%3 %: %4 de %5
%6</translation>
    </message>
    <message>
        <source>Score chart</source>
        <translation>Gráfico de puntos</translation>
    </message>
    <message>
        <source>Run, in the file&apos;s order (dates not understood: %1)</source>
        <translation>Partida, en el orden del archivo (fechas no entendidas: %1)</translation>
    </message>
    <message>
        <source>Score of each run: %1</source>
        <translation>Puntos de cada partida: %1</translation>
    </message>
    <message>
        <source>No runs</source>
        <translation>Sin partidas</translation>
    </message>
    <message>
        <source>%1: runs %2, from %3 to %4, latest score %5 %</source>
        <translation>%1: %2 partidas, del %3 al %4, últimos puntos %5 %</translation>
    </message>
    <message>
        <source>, practice of the child&apos;s own facts</source>
        <translation>, práctica de sus propias operaciones</translation>
    </message>
</context>
<context>
    <name>result_window::frmHappy_Faces</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>No face</source>
        <translation>Sin cara</translation>
    </message>
</context>
</TS>
