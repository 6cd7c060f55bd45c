<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Maior número</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Who is practising</source>
        <translation>Quem está praticando</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>tallyroo: ignoring the argument &quot;%1&quot; (see tallyroo --help)
</source>
        <translation>tallyroo: ignorando o argumento &quot;%1&quot; (veja tallyroo --help)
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

Cartões de contas para crianças: uma conta de cada vez; a criança digita a
resposta e aperta Enter, e uma pontuação vai contando.

  -h, --help        mostrar esta ajuda e sair
      --version     mostrar a versão e sair
      --grade-book  mostrar onde a próxima rodada deste usuário seria anotada, e sair

O caderno de notas, Tallyroo_Grade-Book.TXT, fica na pasta que GradeBook/Folder
indica em ~/.config/Tallyroo/Tallyroo.conf ou /etc/xdg/Tallyroo/Tallyroo.conf (com
GradeBook/Files=PerUser, cada usuário guarda ali seus próprios arquivos, como
&quot;Tallyroo_Grade-Book (kid1).TXT&quot;); sem ela, junto ao programa quando ele não está
instalado, senão na pasta de dados do usuário (~/.local/share/Tallyroo). Quando não
é possível escrever numa pasta, usa-se a próxima.

As opções do próprio Qt, como -platform, -style, -display ou -session com seus
valores, são repassadas ao Qt. Qualquer outro argumento é um erro (código de saída 2),
informado antes de qualquer tela ser pedida.
</translation>
    </message>
    <message>
        <source>Try tallyroo --help.</source>
        <translation>Tente tallyroo --help.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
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
        <translation>Rosto sério</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Rosto sorridente</translation>
    </message>
    <message>
        <source>Grinning face</source>
        <translation>Rosto com sorrisão</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Rosto triste</translation>
    </message>
    <message>
        <source>Beaming face</source>
        <translation>Rosto radiante</translation>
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
        <translation>%1 mais %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 vezes %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 dividido por %2</translation>
    </message>
    <message>
        <source>known</source>
        <translation>sabe</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>certo mas devagar</translation>
    </message>
    <message>
        <source>still missed</source>
        <translation>ainda erra</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>ainda não vista</translation>
    </message>
    <message>
        <source>right once</source>
        <translation>certo uma vez</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Saving…</source>
        <translation>Salvando…</translation>
    </message>
</context>
<context>
    <name>main_window::TextToSpeechSpeaker</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation>Nenhum sintetizador de voz está instalado.</translation>
    </message>
    <message>
        <source>The speech engine does not work.</source>
        <translation>O sintetizador de voz não funciona.</translation>
    </message>
</context>
<context>
    <name>main_window::frmTallyroo</name>
    <message>
        <source>Add, Subtract, Multiply, Divide</source>
        <translation>Somar, subtrair, multiplicar, dividir</translation>
    </message>
    <message>
        <source>Label1</source>
        <translation>Label1</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>+ Addition</source>
        <translation>+ Adição</translation>
    </message>
    <message>
        <source>- Subtraction</source>
        <translation>- Subtração</translation>
    </message>
    <message>
        <source>x Multiplication</source>
        <translation>x Multiplicação</translation>
    </message>
    <message>
        <source>÷ Division</source>
        <translation>÷ Divisão</translation>
    </message>
    <message>
        <source>-1 Allow Negative Numbers</source>
        <translation>-1 Permitir números negativos</translation>
    </message>
    <message>
        <source>Multiplication Tables</source>
        <translation>Tabuadas</translation>
    </message>
    <message>
        <source>Turn Off  X Tables</source>
        <translation>Desligar as tabuadas</translation>
    </message>
    <message>
        <source>%1 Times</source>
        <translation>Tabuada do %1</translation>
    </message>
    <message>
        <source>Set Number Upper Limit</source>
        <translation>Escolher o maior número</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Calculadora</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>Read Problems Aloud</source>
        <translation>Ler as contas em voz alta</translation>
    </message>
    <message>
        <source>Says each new problem, the verdict and the score</source>
        <translation>Fala cada conta nova, o resultado e os pontos</translation>
    </message>
    <message>
        <source>&amp;Practise My Facts…</source>
        <translation>&amp;Praticar minhas contas…</translation>
    </message>
    <message>
        <source>&amp;My Facts…</source>
        <translation>&amp;Minhas contas…</translation>
    </message>
    <message>
        <source>Number Pad</source>
        <translation>Teclado numérico</translation>
    </message>
    <message>
        <source>Keys on screen, to answer with the mouse or by touch</source>
        <translation>Teclas na tela, para responder com o mouse ou com o dedo</translation>
    </message>
</context>
<context>
    <name>my_facts_window::MyFactsModel</name>
    <message>
        <source>I know it</source>
        <translation>Já sei</translation>
    </message>
    <message>
        <source>I am learning it</source>
        <translation>Estou aprendendo</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>ainda não vista</translation>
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
        <translation>Subtrair</translation>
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
        <translation>Somar</translation>
    </message>
    <message>
        <source>My Facts</source>
        <translation>Minhas contas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Whose facts shall I show?</source>
        <translation>De quem são as contas que vou mostrar?</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>%1 I know it     %2 I am learning it</source>
        <translation>%1 Já sei     %2 Estou aprendendo</translation>
    </message>
    <message numerus="yes">
        <source>You know %1 of %n facts.</source>
        <translation>
            <numerusform>Você sabe %1 de %n conta.</numerusform>
            <numerusform>Você sabe %1 de %n contas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new this week!</source>
        <translation>
            <numerusform>%n nova esta semana!</numerusform>
            <numerusform>%n novas esta semana!</numerusform>
        </translation>
    </message>
    <message>
        <source>My Facts: %1</source>
        <translation>Minhas contas: %1</translation>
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
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>hífen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
</context>
<context>
    <name>quiz</name>
    <message>
        <source>About Tallyroo   -- Version %1</source>
        <translation>Sobre o Tallyroo   -- Versão %1</translation>
    </message>
    <message>
        <source>Tallyroo acts much like flash cards.</source>
        <translation>O Tallyroo funciona como cartões de contas.</translation>
    </message>
    <message>
        <source>If you want to increase the complexity, set a higher number limit.</source>
        <translation>Para contas mais difíceis, escolha um maior número mais alto.</translation>
    </message>
    <message>
        <source>Set it lower to reduce complexity.  The default setting is 8.</source>
        <translation>Um número menor deixa as contas mais fáceis.  No início é 8.</translation>
    </message>
    <message>
        <source>Individual math operations (plus, minus, multiply, divide) can be turned off.</source>
        <translation>Cada operação (mais, menos, vezes, dividido) pode ser desligada.</translation>
    </message>
    <message>
        <source>Negative numbers can be turned on as an option.</source>
        <translation>Os números negativos podem ser ligados como opção.</translation>
    </message>
    <message>
        <source>Tallyroo was made by the Tallyroo developers for children learning arithmetic.</source>
        <translation>O Tallyroo foi feito pelos desenvolvedores do Tallyroo para crianças que estão aprendendo a fazer contas.</translation>
    </message>
    <message>
        <source>Its makers hope it helps every child enjoy numbers.</source>
        <translation>Eles esperam que ajude toda criança a gostar de números.</translation>
    </message>
    <message>
        <source>SO, YOU WANT TO CHEAT!!</source>
        <translation>ENTÃO VOCÊ QUER COLAR!!</translation>
    </message>
    <message>
        <source>Caught You!</source>
        <translation>Peguei você!</translation>
    </message>
    <message>
        <source>Could Not Find Windows Calculator</source>
        <translation>Nenhuma calculadora encontrada</translation>
    </message>
    <message>
        <source>The grade book could not be written in:
%1</source>
        <translation>Não foi possível escrever o caderno de notas em:
%1</translation>
    </message>
    <message>
        <source>The problems of this run could not be kept in:
%1: %2</source>
        <translation>Não foi possível guardar as contas desta rodada em:
%1: %2</translation>
    </message>
    <message>
        <source>This run was recorded in:
%1</source>
        <translation>Esta rodada foi anotada em:
%1</translation>
    </message>
    <message>
        <source>There is no folder to keep it in.</source>
        <translation>Não há nenhuma pasta para guardá-la.</translation>
    </message>
    <message>
        <source>This run could not be recorded in the grade book.

%1</source>
        <translation>Não foi possível anotar esta rodada no caderno de notas.

%1</translation>
    </message>
    <message>
        <source>Enter Upper Limit Number</source>
        <translation>Digite o maior número</translation>
    </message>
    <message>
        <source>Current Setting is: %1</source>
        <translation>Agora está em: %1</translation>
    </message>
    <message>
        <source>Input Your Name</source>
        <translation>Digite seu nome</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Conferir</translation>
    </message>
    <message>
        <source>Check Answer *</source>
        <translation>Conferir *</translation>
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
        <translation>tabuada do %1</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer, Try Again</source>
        <translation>Que pena, está errado. Tente de novo</translation>
    </message>
    <message>
        <source>Sorry, The Correct Answer is: %1</source>
        <translation>Que pena, a resposta certa é: %1</translation>
    </message>
    <message>
        <source>Correct, Way to Go</source>
        <translation>Certo, muito bem!</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 equals</source>
        <comment>a problem said in words</comment>
        <translation>%1 é igual a</translation>
    </message>
    <message>
        <source>Score %1 percent</source>
        <translation>Pontos %1 por cento</translation>
    </message>
    <message>
        <source>Do You Want To Mix Up The %1 Problems?</source>
        <translation>Quer misturar as contas da %1?</translation>
    </message>
    <message>
        <source>Order or Mix Up</source>
        <translation>Em ordem ou misturadas</translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book, but there is no folder to keep it in.</source>
        <translation>O Tallyroo guarda os resultados num caderno de notas, mas não há nenhuma pasta para guardá-lo.</translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book in %1.</source>
        <translation>O Tallyroo guarda os resultados num caderno de notas em %1.</translation>
    </message>
    <message>
        <source>Who Is Practising?</source>
        <translation>Quem vai praticar?</translation>
    </message>
    <message>
        <source>(Some facts could not be read)</source>
        <translation>(Algumas contas não puderam ser lidas)</translation>
    </message>
    <message>
        <source>(No facts kept yet: a fresh start)</source>
        <translation>(Nada guardado ainda: começando do zero)</translation>
    </message>
    <message>
        <source>OK *</source>
        <translation>OK *</translation>
    </message>
    <message>
        <source>Check Answer **</source>
        <translation>Conferir **</translation>
    </message>
    <message>
        <source>New fact: %1 = %2!</source>
        <translation>Conta nova aprendida: %1 = %2!</translation>
    </message>
    <message>
        <source>You know every one of these facts! None is due today.</source>
        <translation>Você sabe todas estas contas! Nenhuma precisa de revisão hoje.</translation>
    </message>
    <message>
        <source>(Type your name first)</source>
        <translation>(Primeiro digite seu nome)</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>ele mudou enquanto era aberto</translation>
    </message>
    <message>
        <source>a link made by another user</source>
        <translation>um link de outro usuário</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>it is locked by another program</source>
        <translation>outro programa o bloqueou</translation>
    </message>
    <message>
        <source>, and what went out of it could not be taken back (%1)</source>
        <translation>, e o que já tinha sido escrito não pôde ser desfeito (%1)</translation>
    </message>
    <message>
        <source>Doing OK, Keep On Trying.</source>
        <translation>Está indo bem, continue tentando.</translation>
    </message>
    <message>
        <source>Doing Good!</source>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>Ótimo trabalho!</translation>
    </message>
    <message>
        <source>Excellent Almost Perfect!</source>
        <translation>Excelente, quase perfeito!</translation>
    </message>
    <message>
        <source>Perfect, Outstanding Job!</source>
        <translation>Perfeito, trabalho excelente!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adi</translation>
    </message>
    <message>
        <source>Subtr</source>
        <translation>Subt</translation>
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
        <translation>Nome não digitado</translation>
    </message>
    <message>
        <source>a link to another link</source>
        <translation>um link para outro link</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>ele pertence a outro usuário</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Prática</translation>
    </message>
    <message>
        <source>the file server did not keep the line whole</source>
        <translation>o servidor de arquivos não guardou a linha inteira</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>ele tem também outro nome (um link físico)</translation>
    </message>
    <message>
        <source>more users may use it than a file of Tallyroo&apos;s own</source>
        <translation>mais usuários podem usá-lo do que um arquivo criado pelo Tallyroo</translation>
    </message>
</context>
<context>
    <name>records::ReadOnlyFile</name>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>é %1, não um arquivo comum</translation>
    </message>
    <message>
        <source>reading stopped part way: %1</source>
        <translation>a leitura parou no meio: %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de blocos</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>only its first %1 were read, far more than any class&apos;s records</source>
        <translation>só os primeiros %1 foram lidos, muito mais do que os registros de uma turma</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Tallyroo Report</source>
        <translation>Relatório do Tallyroo</translation>
    </message>
    <message>
        <source>Files read: %1   Runs: %2   Children: %3   Lines not understood: %4   Runs with dates or times not understood: %5</source>
        <translation>Arquivos lidos: %1   Rodadas: %2   Crianças: %3   Linhas não entendidas: %4   Rodadas com data ou hora não entendida: %5</translation>
    </message>
    <message>
        <source>Facts lines not used: %1</source>
        <translation>Linhas de contas não usadas: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Não lido: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>--csv and --facts write different tables; give one of them</source>
        <translation>--csv e --facts escrevem tabelas diferentes; informe só uma</translation>
    </message>
    <message>
        <source>no grade book at %1.</source>
        <translation>nenhum caderno de notas em %1.</translation>
    </message>
    <message>
        <source> nor at </source>
        <translation> nem em </translation>
    </message>
    <message>
        <source>the CSV could not be written to standard output.</source>
        <translation>não foi possível escrever o CSV na saída padrão.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>%1 not understood: %2</source>
        <translation>%1 não entendida: %2</translation>
    </message>
    <message>
        <source>note: runs whose date or time could not be read: %1 (they are in the CSV as written)</source>
        <translation>nota: rodadas cuja data ou hora não pôde ser lida: %1 (estão no CSV como foram escritas)</translation>
    </message>
    <message>
        <source>note: facts lines not understood: %1</source>
        <translation>nota: linhas de contas não entendidas: %1</translation>
    </message>
    <message>
        <source>note: facts lines whose run is in no grade book read: %1</source>
        <translation>nota: linhas de contas cuja rodada não está em nenhum caderno lido: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>met once</source>
        <translation>vista uma vez</translation>
    </message>
    <message>
        <source>%1, right at the first try %2, median %3</source>
        <translation>%1, certa na primeira %2, mediana %3</translation>
    </message>
    <message>
        <source>right at the first try</source>
        <translation>certa na primeira</translation>
    </message>
    <message>
        <source>right at try %1</source>
        <translation>certa na tentativa %1</translation>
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
        <translation>nota: não há %1 junto aos cadernos lidos: as contas das rodadas não foram guardadas, ou o arquivo foi apagado.</translation>
    </message>
    <message>
        <source>the folder holds no %1</source>
        <translation>a pasta não tem nenhum %1</translation>
    </message>
    <message>
        <source>(empty line)</source>
        <translation>(linha vazia)</translation>
    </message>
    <message>
        <source>Start, %1</source>
        <translation>Início, %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Rodada</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines not understood</source>
        <translation>
            <numerusform>%1: mais %n linha não entendida</numerusform>
            <numerusform>%1: mais %n linhas não entendidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>met %n times</source>
        <translation>
            <numerusform>vista %n vez</numerusform>
            <numerusform>vista %n vezes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not right, %n tries</source>
        <translation>
            <numerusform>errada, %n tentativa</numerusform>
            <numerusform>errada, %n tentativas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the last %n times:</source>
        <translation>
            <numerusform>a última vez:</numerusform>
            <numerusform>as últimas %n vezes:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (a line of %n bytes, too long to be a run)</source>
        <translation>
            <numerusform>... (uma linha de %n byte, longa demais para ser uma rodada)</numerusform>
            <numerusform>... (uma linha de %n bytes, longa demais para ser uma rodada)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (%n more characters)</source>
        <translation>
            <numerusform>... (mais %n caractere)</numerusform>
            <numerusform>... (mais %n caracteres)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies set aside: %1</source>
        <translation>Cópias deixadas de lado: %1</translation>
    </message>
    <message>
        <source>Facts lines not understood: %1. Facts lines whose run is in no grade book read: %2. Facts lines set aside as copies of lines an earlier facts file holds: %3.</source>
        <translation>Linhas de contas não entendidas: %1. Linhas de contas cuja rodada não está em nenhum caderno lido: %2. Linhas de contas deixadas de lado como cópias de linhas de um arquivo de contas anterior: %3.</translation>
    </message>
    <message>
        <source>note: runs set aside as copies of runs an earlier grade book holds: %1</source>
        <translation>nota: rodadas deixadas de lado como cópias de rodadas de um caderno anterior: %1</translation>
    </message>
    <message>
        <source>note: facts lines set aside as copies of lines an earlier facts file holds: %1</source>
        <translation>nota: linhas de contas deixadas de lado como cópias de linhas de um arquivo de contas anterior: %1</translation>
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
        <translation>Uso: tallyroo-report [CAMINHO...]
     tallyroo-report --csv [CAMINHO...]
     tallyroo-report --facts [CAMINHO...]

Mostra as rodadas de cada criança nos cadernos de notas do Tallyroo: um gráfico
dos pontos ao longo do tempo, uma tabela das rodadas e uma grade das contas que
a criança sabe (7 X 8, 9 - 4, ...). Os cadernos são só lidos, nunca alterados.

Cada CAMINHO é um caderno de notas ou uma pasta. Uma pasta vale por cada
%1 dentro dela, assim um professor pode juntar os cadernos
dos computadores de uma turma numa pasta, como
&quot;Tallyroo_Grade-Book (PC 7).TXT&quot; e assim por diante. As rodadas de um mesmo
nome são de uma mesma criança, sejam quais forem o arquivo, as maiúsculas e
minúsculas ou os espaços em volta; a criança fica com o nome da sua última
rodada. Uma rodada cuja linha também está num arquivo anterior (um caderno
copiado duas vezes) conta uma vez, e suas contas também.

Sem CAMINHO, é lido cada caderno que o Tallyroo escreve para este usuário:
  %2

As contas vêm de %5 junto a cada caderno, onde o
Tallyroo guarda cada conta de uma rodada, e numa pasta de cada
%6 (as cópias de um professor). Uma linha de contas é
usada quando a rodada que ela nomeia está num caderno lido; sem o arquivo, só
faltam as contas.

Datas e horas são lidas nas formas deste computador, e depois nas de um
computador em inglês dos Estados Unidos, sem localidade (C), em inglês britânico
ou em outro idioma do Tallyroo (alemão, francês, espanhol, italiano, português
do Brasil, holandês, polonês), pois um caderno pode ter sido escrito em outro
computador.

Só arquivos comuns são lidos: um pipe nomeado ou um dispositivo é recusado.
Uma linha de mais de %3 bytes não é uma rodada; ela é citada encurtada, com seu
tamanho.

Opções:
  --csv       Escrever as rodadas como CSV na saída padrão; nenhuma janela é
              aberta. RFC 4180 em UTF-8, cada linha terminando em CR LF: uma
              linha de cabeçalho e depois uma linha por rodada, arquivo após
              arquivo. Quando mais de um arquivo é lido, uma primeira coluna,
              File, nomeia o arquivo de cada rodada. Cada data e hora vem como
              foi escrita e em ISO 8601 (2024-03-09, 16:05:12), esta última
              vazia quando não pôde ser lida. Números são números simples. Um
              texto que começa com =, +, -, @ (também depois de espaços), uma
              tabulação ou um retorno de carro, que uma planilha tomaria por
              fórmula, começa em vez disso com um apóstrofo, entre aspas: um
              nome como =HYPERLINK(...) continua sendo um nome.
              Cada linha não entendida é citada na saída de erro com seu número
              (as %4 primeiras de cada arquivo; as outras são contadas), e uma
              nota ali conta as rodadas cuja data ou hora não pôde ser lida.
  --facts     Escrever as contas que cada criança viu como CSV na saída padrão,
              como --csv escreve as rodadas: uma linha por criança e conta, com
              as colunas Child, Operation (add, subtract, multiply, divide),
              First e Second (os números como mostrados), Times met, Right at
              the first try, Median seconds (até a primeira tentativa) e State:
              known (certa na primeira em até 3 segundos nas duas últimas
              vezes), right once (ou seja, a única vez: mais uma para ter
              certeza), right but slow, ou still missed (não certa na primeira
              em uma das duas últimas vezes). Com mais de um caderno, uma
              primeira coluna, File, nomeia os das rodadas da conta. A mesma
              proteção contra fórmulas; arquivos não lidos e linhas de contas
              não usadas são informados na saída de erro.
  -h, --help  Mostrar esta ajuda.

As opções do próprio Qt, como -platform ou -style, também são aceitas.

Código de saída: 0 quando cada caderno e arquivo de contas foi lido (linhas não
entendidas incluídas), 1 quando um não pôde ser lido ou nenhum caderno foi
encontrado (os outros são mostrados mesmo assim), 2 quando a linha de comando
está errada.
</translation>
    </message>
    <message>
        <source>Divided by %1</source>
        <translation>Dividido por %1</translation>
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
        <translation>Primeiro número %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrair</translation>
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
        <translation>somas</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>subtrações</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>multiplicações</translation>
    </message>
    <message>
        <source>division</source>
        <translation>divisões</translation>
    </message>
    <message>
        <source>Rows: the answer. Columns: the number divided by. 56 ÷ 7 = 8 is in row 8, column 7.</source>
        <translation>Linhas: o resultado. Colunas: o divisor. 56 ÷ 7 = 8 está na linha 8, coluna 7.</translation>
    </message>
    <message>
        <source>Rows: the first number. Columns: the second number.</source>
        <translation>Linhas: o primeiro número. Colunas: o segundo número.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts met lie beyond 0 to 12 (larger numbers or negative ones); they count in the list.</source>
        <translation>
            <numerusform>%n conta vista fica fora de 0 a 12 (um número maior ou negativo); ela conta na lista.</numerusform>
            <numerusform>%n contas vistas ficam fora de 0 a 12 (números maiores ou negativos); elas contam na lista.</numerusform>
        </translation>
    </message>
    <message>
        <source>What goes on paper?</source>
        <translation>O que vai para o papel?</translation>
    </message>
    <message>
        <source>The page of %1 only, for their &amp;parents</source>
        <translation>Só a página de %1, para os &amp;pais</translation>
    </message>
    <message>
        <source>The &amp;class: its grids and the table of the children</source>
        <translation>A &amp;turma: suas grades e a tabela das crianças</translation>
    </message>
    <message>
        <source>The class, then a page for &amp;every child</source>
        <translation>A turma e depois uma página para &amp;cada criança</translation>
    </message>
    <message numerus="yes">
        <source>%n runs were set aside: an earlier grade book read holds the same lines, so the file is a copy, or holds one. Each run counts once.</source>
        <translation>
            <numerusform>%n rodada foi deixada de lado: um caderno lido antes tem as mesmas linhas, então o arquivo é uma cópia, ou contém uma. Cada rodada conta uma vez.</numerusform>
            <numerusform>%n rodadas foram deixadas de lado: um caderno lido antes tem as mesmas linhas, então o arquivo é uma cópia, ou contém uma. Cada rodada conta uma vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by another pupil: %1</source>
        <translation>Criado por outro aluno: %1</translation>
    </message>
    <message>
        <source>%1 is named for %2 but was made by %3.</source>
        <translation>%1 tem o nome de %2, mas foi criado por %3.</translation>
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
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Contas que sabe</translation>
    </message>
    <message>
        <source>Facts still missed</source>
        <translation>Contas que ainda erra</translation>
    </message>
    <message>
        <source>Facts right but slow</source>
        <translation>Contas certas mas devagar</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Sabe</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Ainda erra</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Devagar</translation>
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
        <translation>de %1 que a viram: %2 %3, %4 %5, %6 %7, %8 %9</translation>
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
        <translation>%1: nenhuma criança a viu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n children know it</source>
        <translation>
            <numerusform>%n criança sabe</numerusform>
            <numerusform>%n crianças sabem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still miss it</source>
        <translation>
            <numerusform>%n ainda erra</numerusform>
            <numerusform>%n ainda erram</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ClassView</name>
    <message>
        <source>Operations of the class</source>
        <translation>Operações da turma</translation>
    </message>
    <message>
        <source>Children who still miss the fact chosen</source>
        <translation>Crianças que ainda erram a conta escolhida</translation>
    </message>
    <message>
        <source>Each cell: ✓ how many children know the fact, ✗ how many still miss it; its colours, left to right, the share of the children who met it in each state:</source>
        <translation>Cada casa: ✓ quantas crianças sabem a conta, ✗ quantas ainda a erram; suas cores, da esquerda para a direita, a parte das crianças que a viram em cada estado:</translation>
    </message>
    <message>
        <source>Children who still &amp;miss it</source>
        <translation>Crianças que ainda erra&amp;m</translation>
    </message>
    <message>
        <source>%1 facts of the class</source>
        <translation>Contas da turma: %1</translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation>Nenhum caderno de notas aberto.</translation>
    </message>
    <message>
        <source>No problems of the runs read were found. Tallyroo keeps every problem of a run in %1 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Não foram encontradas contas das rodadas lidas. O Tallyroo guarda cada conta de uma rodada em %1 junto ao caderno de notas; rodadas anteriores, ou cujo arquivo foi apagado, não têm.</translation>
    </message>
    <message>
        <source>%1 = %2: %3; %4.</source>
        <translation>%1 = %2: %3; %4.</translation>
    </message>
    <message>
        <source>%1: no child has met it yet.</source>
        <translation>%1: nenhuma criança a viu ainda.</translation>
    </message>
    <message>
        <source>Choose a fact in the grid to see who still misses it.</source>
        <translation>Escolha uma conta na grade para ver quem ainda a erra.</translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>A turma: as contas de %n criança</numerusform>
            <numerusform>A turma: as contas de %n crianças</numerusform>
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
        <translation>Sabe: certa na primeira em até 3 segundos, nas duas últimas vezes</translation>
    </message>
    <message>
        <source>Still missed: not right at the first try in one of the last two times</source>
        <translation>Ainda erra: não acertou na primeira em uma das duas últimas vezes</translation>
    </message>
    <message>
        <source>Not met yet: never tried</source>
        <translation>Ainda não vista: nunca tentada</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Em branco</translation>
    </message>
    <message>
        <source>Right once: right at the first try within 3 seconds the only time; one more to be sure</source>
        <translation>Certo uma vez: certa na primeira em até 3 segundos na única vez; mais uma para ter certeza</translation>
    </message>
    <message>
        <source>Right but slow: right at the first try, but more than 3 seconds in one of the last two times</source>
        <translation>Certo mas devagar: certa na primeira, mas mais de 3 segundos em uma das duas últimas vezes</translation>
    </message>
</context>
<context>
    <name>report::FactsView</name>
    <message>
        <source>Operations</source>
        <translation>Operações</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation>Contas: %1</translation>
    </message>
    <message>
        <source>Facts to practise next</source>
        <translation>Para praticar agora</translation>
    </message>
    <message>
        <source>Facts to &amp;practise next</source>
        <translation>Para &amp;praticar agora</translation>
    </message>
    <message>
        <source>No child is chosen.</source>
        <translation>Nenhuma criança escolhida.</translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Não foram encontradas contas das rodadas de %1. O Tallyroo guarda cada conta de uma rodada em %2 junto ao caderno de notas; rodadas anteriores, ou cujo arquivo foi apagado, não têm.</translation>
    </message>
    <message>
        <source>Facts of %1</source>
        <translation>Contas de %1</translation>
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
        <translation>Escolha uma conta na grade para ver como foi; o ponteiro sobre uma conta mostra cada vez.</translation>
    </message>
    <message>
        <source>Known: right at the first try within %1 s, the last two times.</source>
        <translation>Sabe: certa na primeira em até %1 s, nas duas últimas vezes.</translation>
    </message>
    <message>
        <source>Known: right at the first try within %1 s, the last two times (later than 3 s for this child&apos;s slower typing).</source>
        <translation>Sabe: certa na primeira em até %1 s, nas duas últimas vezes (mais de 3 s, porque esta criança digita mais devagar).</translation>
    </message>
</context>
<context>
    <name>report::KnownFactsChart</name>
    <message>
        <source>Facts known, week by week</source>
        <translation>Contas que sabe, semana a semana</translation>
    </message>
    <message>
        <source>week of %1: %2</source>
        <translation>semana de %1: %2</translation>
    </message>
    <message>
        <source>%1 known now. %2.</source>
        <translation>%1 que sabe agora. %2.</translation>
    </message>
    <message>
        <source>Facts known, week by week: %1 now</source>
        <translation>Contas que sabe, semana a semana: %1 agora</translation>
    </message>
</context>
<context>
    <name>report::NotUnderstoodPanel</name>
    <message>
        <source>Lines not understood</source>
        <translation>Linhas não entendidas</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, linha %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lines not &amp;understood: %1</source>
        <translation>Linhas não &amp;entendidas: %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines of %1</source>
        <translation>
            <numerusform>... e mais %n linha de %1</numerusform>
            <numerusform>... e mais %n linhas de %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::OperationGridPage</name>
    <message>
        <source>No %1 met yet.</source>
        <translation>Ainda sem %1.</translation>
    </message>
</context>
<context>
    <name>report::ReadingPanel</name>
    <message>
        <source>Reading the grade books</source>
        <translation>Lendo os cadernos de notas</translation>
    </message>
    <message>
        <source>Reading the grade books and their facts: %1 of %2</source>
        <translation>Lendo os cadernos de notas e suas contas: %1 de %2</translation>
    </message>
    <message>
        <source>Reading the grade books and their facts</source>
        <translation>Lendo os cadernos de notas e suas contas</translation>
    </message>
</context>
<context>
    <name>report::ReportPaper</name>
    <message>
        <source>1 run, on %1.</source>
        <translation>1 rodada, em %1.</translation>
    </message>
    <message>
        <source>Latest score %1 %, best %2 %.</source>
        <translation>Últimos pontos %1 %, melhor %2 %.</translation>
    </message>
    <message>
        <source>Facts met: %1; %2.</source>
        <translation>Contas vistas: %1; %2.</translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found, so there are no facts to show. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation>Não foram encontradas contas das rodadas de %1, então não há contas para mostrar. O Tallyroo guarda cada conta de uma rodada em %2 junto ao caderno de notas; rodadas anteriores, ou cujo arquivo foi apagado, não têm.</translation>
    </message>
    <message>
        <source>Facts to practise next, weakest first:</source>
        <translation>Para praticar agora, as mais fracas primeiro:</translation>
    </message>
    <message>
        <source>No problems of the runs read were found. Tallyroo keeps every problem of a run in %1 beside the grade book.</source>
        <translation>Não foram encontradas contas das rodadas lidas. O Tallyroo guarda cada conta de uma rodada em %1 junto ao caderno de notas.</translation>
    </message>
    <message>
        <source>Each cell: ✓ how many children know the fact, ✗ how many still miss it; its colours, left to right, the share of the children who met it in each state.</source>
        <translation>Cada casa: ✓ quantas crianças sabem a conta, ✗ quantas ainda a erram; suas cores, da esquerda para a direita, a parte das crianças que a viram em cada estado.</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Criança</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Sabe</translation>
    </message>
    <message>
        <source>Right once</source>
        <translation>Certo uma vez</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Certo mas devagar</translation>
    </message>
    <message>
        <source>Still missed</source>
        <translation>Ainda erra</translation>
    </message>
    <message>
        <source>The children, with their facts</source>
        <translation>As crianças e suas contas</translation>
    </message>
    <message>
        <source>The children, with their facts (continued)</source>
        <translation>As crianças e suas contas (continuação)</translation>
    </message>
    <message>
        <source>%1 known, %2 right once, %3 right but slow, %4 still missed</source>
        <translation>%1 sabe, %2 certo uma vez, %3 certo mas devagar, %4 ainda erra</translation>
    </message>
    <message>
        <source>No %1 met yet.</source>
        <translation>Ainda sem %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, from %1 to %2.</source>
        <translation>
            <numerusform>%n rodada, de %1 a %2.</numerusform>
            <numerusform>%n rodadas, de %1 a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>A turma: as contas de %n criança</numerusform>
            <numerusform>A turma: as contas de %n crianças</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message>
        <source>Status bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>Window size grip</source>
        <translation>Alça de tamanho da janela</translation>
    </message>
    <message>
        <source>Tallyroo Report</source>
        <translation>Relatório do Tallyroo</translation>
    </message>
    <message>
        <source>Divider between the children and the runs</source>
        <translation>Divisória entre as crianças e as rodadas</translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation>Nenhum caderno de notas aberto.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open Grade Books...</source>
        <translation>&amp;Abrir cadernos de notas...</translation>
    </message>
    <message>
        <source>Open &amp;Folder of Grade Books...</source>
        <translation>Abrir &amp;pasta de cadernos...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Save &amp;Chart as PNG...</source>
        <translation>Salvar &amp;gráfico como PNG...</translation>
    </message>
    <message>
        <source>Save F&amp;acts as PNG...</source>
        <translation>Salvar &amp;contas como PNG...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Sort &amp;Children By</source>
        <translation>Ordenar &amp;crianças por</translation>
    </message>
    <message>
        <source>Sort &amp;Runs By</source>
        <translation>Ordenar &amp;rodadas por</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Crianças</translation>
    </message>
    <message>
        <source>C&amp;hildren</source>
        <translation>C&amp;rianças</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>&amp;Runs, newest first</source>
        <translation>&amp;Rodadas, as mais recentes primeiro</translation>
    </message>
    <message>
        <source>Divider between the chart and the runs</source>
        <translation>Divisória entre o gráfico e as rodadas</translation>
    </message>
    <message>
        <source>&amp;Scores and runs</source>
        <translation>&amp;Pontos e rodadas</translation>
    </message>
    <message>
        <source>F&amp;acts</source>
        <translation>C&amp;ontas</translation>
    </message>
    <message>
        <source>There is no grade book yet. Tallyroo writes one when a child finishes a run, at
%1

Choose one with File &gt; Open Grade Books, or a folder of them with File &gt; Open Folder of Grade Books.</source>
        <translation>Ainda não há caderno de notas. O Tallyroo escreve um quando uma criança termina uma rodada, em
%1

Escolha um com Arquivo &gt; Abrir cadernos de notas, ou uma pasta com Arquivo &gt; Abrir pasta de cadernos.</translation>
    </message>
    <message>
        <source>
or, when that folder cannot be written, at
</source>
        <translation>
ou, quando não é possível escrever nessa pasta, em
</translation>
    </message>
    <message>
        <source>%1 - Tallyroo Report</source>
        <translation>%1 - Relatório do Tallyroo</translation>
    </message>
    <message>
        <source>%1

Choose another grade book with File &gt; Open Grade Books.</source>
        <translation>%1

Escolha outro caderno com Arquivo &gt; Abrir cadernos de notas.</translation>
    </message>
    <message>
        <source>%1 holds no runs yet.</source>
        <translation>%1 ainda não tem rodadas.</translation>
    </message>
    <message>
        <source>These grade books hold no runs yet.</source>
        <translation>Estes cadernos ainda não têm rodadas.</translation>
    </message>
    <message>
        <source>The CSV could not be written to %1: %2.</source>
        <translation>Não foi possível escrever o CSV em %1: %2.</translation>
    </message>
    <message>
        <source>Runs exported to %1</source>
        <translation>Rodadas exportadas para %1</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>Não foi possível salvar o gráfico como %1.</translation>
    </message>
    <message>
        <source>Chart saved as %1</source>
        <translation>Gráfico salvo como %1</translation>
    </message>
    <message>
        <source>The facts could not be saved as %1.</source>
        <translation>Não foi possível salvar as contas como %1.</translation>
    </message>
    <message>
        <source>Facts saved as %1</source>
        <translation>Contas salvas como %1</translation>
    </message>
    <message>
        <source>Open Grade Books</source>
        <translation>Abrir cadernos de notas</translation>
    </message>
    <message>
        <source>Grade books (*.TXT *.txt);;All files (*)</source>
        <translation>Cadernos de notas (*.TXT *.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Open Folder of Grade Books</source>
        <translation>Abrir pasta de cadernos</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Salvar gráfico como PNG</translation>
    </message>
    <message>
        <source>Save Facts as PNG</source>
        <translation>Salvar contas como PNG</translation>
    </message>
    <message>
        <source>%1 %2.png</source>
        <translation>%1 %2.png</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 já existe. Substituir?</translation>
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
            <numerusform>%n caderno de notas - Relatório do Tallyroo</numerusform>
            <numerusform>%n cadernos de notas - Relatório do Tallyroo</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Fac&amp;ts CSV...</source>
        <translation>Exportar contas como CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exportar P&amp;DF...</translation>
    </message>
    <message>
        <source>Scores, facts or the class</source>
        <translation>Pontos, contas ou a turma</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>&amp;Turma</translation>
    </message>
    <message>
        <source>The facts could not be written to %1: %2.</source>
        <translation>Não foi possível escrever as contas em %1: %2.</translation>
    </message>
    <message>
        <source>Facts exported to %1</source>
        <translation>Contas exportadas para %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2.</source>
        <translation>Não foi possível escrever o PDF em %1: %2.</translation>
    </message>
    <message>
        <source>PDF saved as %1</source>
        <translation>PDF salvo como %1</translation>
    </message>
    <message>
        <source>Export Facts CSV</source>
        <translation>Exportar contas como CSV</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>Relatório de %1.pdf</translation>
    </message>
    <message>
        <source>class report.pdf</source>
        <translation>Relatório da turma.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Não foi possível imprimir o relatório.</translation>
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
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Certas</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operações</translation>
    </message>
    <message>
        <source>Negatives</source>
        <translation>Negativos</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabuada</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
</context>
<context>
    <name>report::ScoreChartView</name>
    <message>
        <source>no operation</source>
        <translation>nenhuma operação</translation>
    </message>
    <message>
        <source>, negative numbers</source>
        <translation>, números negativos</translation>
    </message>
    <message>
        <source>, times table %1</source>
        <translation>, tabuada do %1</translation>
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
        <translation>Gráfico de pontos</translation>
    </message>
    <message>
        <source>Run, in the file&apos;s order (dates not understood: %1)</source>
        <translation>Rodada, na ordem do arquivo (datas não entendidas: %1)</translation>
    </message>
    <message>
        <source>Score of each run: %1</source>
        <translation>Pontos de cada rodada: %1</translation>
    </message>
    <message>
        <source>No runs</source>
        <translation>Sem rodadas</translation>
    </message>
    <message>
        <source>%1: runs %2, from %3 to %4, latest score %5 %</source>
        <translation>%1: %2 rodadas, de %3 a %4, últimos pontos %5 %</translation>
    </message>
    <message>
        <source>, practice of the child&apos;s own facts</source>
        <translation>, prática das próprias contas</translation>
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
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>No face</source>
        <translation>Sem rosto</translation>
    </message>
</context>
</TS>
