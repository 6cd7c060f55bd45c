<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QObject</name>
    <message>
        <source>Your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Usage: tallyroo [--help | --version | --grade-book]

Arithmetic flash cards for children: one problem at a time, the child types the
answer and presses Enter, and a running score keeps count.

  -h, --help        show this help and exit
      --version     show the version and exit
      --grade-book  show where this user&apos;s next run would be recorded, and exit

The grade book, Tallyroo_Grade-Book.TXT, is kept in the folder that GradeBook/Folder
names in ~/.config/Tallyroo/Tallyroo.conf or /etc/xdg/Tallyroo/Tallyroo.conf; without
one, beside the program when it is not installed, else in the user&apos;s data folder
(~/.local/share/Tallyroo). When a folder cannot be written, the next one is used.

Qt&apos;s standard options, such as -platform or -style, are accepted too.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tallyroo: ignoring the argument &quot;%1&quot; (see tallyroo --help)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>faces</name>
    <message>
        <source>Plain face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grinning face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beaming face</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>facts</name>
    <message>
        <source>negative %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>still missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main_window::TextToSpeechSpeaker</name>
    <message>
        <source>No speech engine is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech engine does not work: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main_window::frmTallyroo</name>
    <message>
        <source>Add, Subtract, Multiply, Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>÷ Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1 Allow Negative Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off  X Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Number Upper Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Problems Aloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Says each new problem, the verdict and the score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quiz</name>
    <message>
        <source>About Tallyroo   -- Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyroo acts much like flash cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to increase the complexity, set a higher number limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set it lower to reduce complexity.  The default setting is 8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual math operations (plus, minus, multiply, divide) can be turned off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative numbers can be turned on as an option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyroo keeps a results grade book in the installed Directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyroo was made by the Tallyroo developers for children learning arithmetic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its makers hope it helps every child enjoy numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SO, YOU WANT TO CHEAT!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caught You!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could Not Find Windows Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grade book could not be written in:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problems of this run could not be kept in:
%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run was recorded in:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no folder to keep it in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run could not be recorded in the grade book.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Upper Limit Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Setting is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Answer *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1X</source>
        <comment>a times table practised</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer, Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, The Correct Answer is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct, Way to Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 equals</source>
        <comment>a problem said in words</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %1 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want To Mix Up The %1 Problems?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order or Mix Up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link made by another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is locked by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and what went out of it could not be taken back (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doing OK, Keep On Trying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doing Good!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excellent Almost Perfect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect, Outstanding Job!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mult</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Div</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neg Num</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Tallyroo Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files read: %1   Runs: %2   Children: %3   Lines not understood: %4   Runs with dates or times not understood: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facts lines not used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facts lines not understood: %1. Facts lines whose run is in no grade book read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--csv and --facts write different tables; give one of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no grade book at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> nor at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the CSV could not be written to standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not understood: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: runs whose date or time could not be read: %1 (they are in the CSV as written)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: facts lines not understood: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: facts lines whose run is in no grade book read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>met once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, right at the first try %2, median %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right at the first try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right at try %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: no %1 beside the grade books read: their runs&apos; problems were not kept, or the file was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder holds no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty line)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln more lines not understood</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>met %Ln times</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not right, %Ln tries</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the last %Ln times:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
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
child&apos;s, whichever file they come from.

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
              numbers. A text that begins with =, +, -, @, a tab or a carriage
              return, which a spreadsheet would take for a formula, begins
              with an apostrophe instead, in quotes: a name such as
              =HYPERLINK(...) stays a name.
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
              times), right but slow, or still missed (not right at the
              first try in one of the last two times). With more than one
              grade book, a first column, File, names those of the fact&apos;s
              runs. The same guard against formulas; files not read and
              facts lines not used are told on standard error.
  -h, --help  Show this help.

Qt&apos;s own options, such as -platform or -style, are accepted too.

Exit status: 0 when every grade book and facts file was read (lines not
understood included), 1 when one could not be read or no grade book was
found (the others are still shown), 2 when the command line is wrong.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading stopped part way: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>... (a line of %Ln bytes, too long to be a run)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (%Ln more characters)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ChildrenModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>report::FactGridModel</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divided by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First number %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>report::FactLegend</name>
    <message>
        <source>Known: right at the first try within 3 seconds, the last two times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right but slow: right at the first try, but not twice in a row within 3 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still missed: not right at the first try in one of the last two times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not met yet: never tried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>report::FactsView</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows: the answer. Columns: the number divided by. 56 ÷ 7 = 8 is in row 8, column 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows: the first number. Columns: the second number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facts to practise next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facts to &amp;practise next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No child is chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems of %1&apos;s runs were found. Tallyroo keeps every problem of a run in %2 beside the grade book; runs played before it did, or whose file was deleted, have none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facts of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 met yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2, %3: %4. Last time: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a fact in the grid to see how it went; the pointer on a fact shows each time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln facts met lie beyond 0 to 12 (larger numbers or negative ones); they count in the list.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::NotUnderstoodPanel</name>
    <message>
        <source>Lines not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines not &amp;understood: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more lines of %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window size grip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyroo Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divider between the children and the runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No grade book is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Grade Books...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Folder of Grade Books...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Chart as PNG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save F&amp;acts as PNG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort &amp;Children By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort &amp;Runs By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hildren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Runs, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divider between the chart and the runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores or facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scores and runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;acts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no grade book yet. Tallyroo writes one when a child finishes a run, at
%1

Choose one with File &gt; Open Grade Books, or a folder of them with File &gt; Open Folder of Grade Books.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
or, when that folder cannot be written, at
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Tallyroo Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Choose another grade book with File &gt; Open Grade Books.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no runs yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These grade books hold no runs yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV could not be written to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The facts could not be saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facts saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Grade Books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade books (*.TXT *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder of Grade Books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Facts as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln grade books - Tallyroo Report</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::RunsModel</name>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negatives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>report::ScoreChartView</name>
    <message>
        <source>no operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, negative numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, times table %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2
%3 %: %4 of %5
%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run, in the file&apos;s order (dates not understood: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score of each run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: runs %2, from %3 to %4, latest score %5 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>result_window::frmHappy_Faces</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No face</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
