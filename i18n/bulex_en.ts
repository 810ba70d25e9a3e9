<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CliFiles</name>
    <message>
        <source>нельзя записать стандартный вывод: он закрыт</source>
        <translation>cannot write the standard output: it is closed</translation>
    </message>
    <message>
        <source>нельзя записать стандартный вывод: %1</source>
        <translation>cannot write the standard output: %1</translation>
    </message>
    <message>
        <source>%1: не удаётся прочитать</source>
        <translation>%1: cannot be read</translation>
    </message>
    <message>
        <source>%1: имён %2, а у функции аргументов %3</source>
        <translation>%1 gives %2 names for a function of %3 arguments</translation>
    </message>
    <message>
        <source>%1: текст имён</source>
        <translation>%1: the names text</translation>
    </message>
    <message>
        <source>стандартный ввод</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>нельзя записать %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>нельзя записать %1: переход по ссылке %2 не выполнен: ссылка лежит в общем каталоге и принадлежит другому пользователю</source>
        <translation>cannot write %1: the link %2 is not followed: it lies in a shared folder and belongs to another user</translation>
    </message>
    <message>
        <source>получен запрос на завершение до того, как файлы переименованы на место</source>
        <translation>asked to end before the files were renamed into place</translation>
    </message>
    <message>
        <source>%1: выходов %2, а в системе их не больше %3</source>
        <translation>%1 has %2 outputs; a system takes at most %3</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Минимизирует булеву функцию от 1 до 8 аргументов методом Квайна и выводит её
минимальные дизъюнктивные нормальные формы и их сложность.

Функция берётся из первой строки файла функции (FILE или - для стандартного ввода),
из файла PLA (FILE с окончанием .pla или любой FILE с --pla; его метки именуют
аргументы), из --values — столбца значений из 2^n символов 0, 1 или -, начиная с
набора 0, — или из --formula над именами аргументов: -a !a ~a ¬a a&apos; — отрицание,
a•b a*b a&amp;b a∧b a b (и ab, когда каждое имя — одна буква) — конъюнкция, aVb a+b
a|b a∨b — дизъюнкция, a^b a⊕b, a-&gt;b a→b, a=b a&lt;-&gt;b a≡b, константы 0 и 1
и скобки.
Нумерованные имена от X1 до X8, а с --letters буквы от a до h задают число
аргументов по старшему из использованных.

--cnf добавляет минимальные конъюнктивные формы; --check ANSWER выводит после
результата, равносилен ли функции ответ ANSWER — формула над теми же именами, —
где он с ней расходится и является ли он минимальной дизъюнктивной или
конъюнктивной формой.

--circuit FILE рисует двухуровневую схему первой минимальной формы в SVG: в базисе
and-or-not (И, ИЛИ, НЕ; инверторы общие), nand (И-НЕ — И-НЕ) или nor (ИЛИ-НЕ —
ИЛИ-НЕ, по первой минимальной конъюнктивной форме, которую --basis nor добавляет,
как --cnf), с её элементами, ценой по Квайну (входы элементов без инверторов)
и глубиной под ней.

--system минимизирует все выходы файла PLA FILE или столбцы --values V1,V2,...
(все одной длины) как одну систему функций с общими термами: форма каждого выхода
под его именем, термы, общие для нескольких выходов, и строка с числом термов,
букв и ценой и с тем, доказан ли минимум. --cost price (по умолчанию) — цена
схемы с общими элементами И: буквы каждого различного терма из двух и более букв
по одному разу и число термов каждого выхода, если их несколько (1 для
единственного терма из одной буквы); --cost terms берёт наименьшее число термов,
затем букв. --write-pla --minimal записывает термы системы файлом PLA с
несколькими выходами; --circuit рисует схему системы с одним элементом И на
каждый общий терм.

Запрошенные файлы записываются вместе с обычным выводом как одно целое: каждый —
во временный файл рядом с ним, переименовываемый на место, лишь когда записаны
все выводы, так что при сбое все старые файлы остаются как были.

Код возврата: 0 — готово; 1 — функция отвергнута (причина в стандартном потоке
ошибок); 2 — ошибка в командной строке, плохой файл, нечитаемые формула или ответ
или файл --html, --write-pla или --circuit нельзя записать в указанное место;
3 — прогон завершился ошибкой; 4 — вывод не удалось записать (диск полон, канал
закрыт, стандартный вывод закрыт при запуске; причина в стандартном потоке ошибок);
130 — прервано по Ctrl+C; 143 — завершено сигналом SIGTERM.
При любом коде, кроме 0, вывод использовать нельзя: он может быть оборван или пуст.
0 означает, что каждый запрошенный файл новый и на месте, 130 и 143 — что каждый
старый файл остался как был; лишь SIGKILL во время переименования файлов может
оставить старые и новые вперемешку, но никогда — записанный наполовину.</source>
        <translation>Minimises a Boolean function of 1 to 8 arguments by Quine&apos;s method and prints its
minimal disjunctive normal forms and their complexity.

The function comes from the first line of a function file (FILE, or - for standard
input), from a PLA file (FILE ending in .pla, or any FILE with --pla; its labels name
the arguments), from --values, the value column as 2^n characters 0, 1 or -, set 0
first, or from --formula over the argument names: -a !a ~a ¬a a&apos; for negation,
a•b a*b a&amp;b a∧b a b (and ab where every name is one letter) for conjunction, aVb a+b
a|b a∨b for disjunction, a^b a⊕b, a-&gt;b a→b, a=b a&lt;-&gt;b a≡b, the constants 0 and 1,
and brackets.
Numbered names X1 to X8, and with --letters the letters a to h, set the count to the
highest one used.

--cnf adds the minimal conjunctive forms; --check ANSWER prints after the result whether
ANSWER, a formula over the same names, is equivalent to the function, where it is not,
and whether it is a minimal disjunctive or conjunctive form.

--circuit FILE draws the two-level circuit of the first minimal form as SVG: in the
basis and-or-not (AND, OR, NOT; inverters shared), nand (NAND-NAND) or nor (NOR-NOR,
from the first minimal conjunctive form, which --basis nor adds as --cnf does), with
its gates, Quine&apos;s price (gate inputs, inverters not counted) and depth under it.

--system minimises every output of a PLA FILE, or the columns of --values V1,V2,...
(all of one length), as one system of functions with shared terms: each output&apos;s form
under its name, the terms shared by several outputs, and a line with the terms,
letters and price, and whether the least was proved. --cost price (the default) is the
price of the circuit with shared AND gates: the letters of each distinct term of two
or more letters once, and each output&apos;s number of terms when it has several (1 for a
lone term of one letter); --cost terms takes the fewest terms, then the fewest letters.
--write-pla --minimal writes the system&apos;s terms as a PLA file of several outputs;
--circuit draws the system&apos;s circuit, with one AND gate per shared term.

The files asked for are written with the usual output as one set: each to a temporary
file beside it, renamed into place only once every output was written, so a failure
leaves every old file as it was.

Exit status: 0 done; 1 the function was refused (the reason on standard error);
2 usage error, bad file, a formula or an answer that cannot be read, or the --html,
--write-pla or --circuit file cannot be written there; 3 the run failed; 4 an output
could not be written (a full disk, a closed pipe, a standard output closed at the
start; the reason on standard error);
130 interrupted by Ctrl+C; 143 ended by SIGTERM.
On any status but 0 the output is not to be used: it may be cut short or empty.
0 means every file asked for is new and in place, 130 and 143 that every old file is
as it was; only SIGKILL while the files are renamed can leave old and new ones mixed,
and never one half-written.</translation>
    </message>
    <message>
        <source>Показать эту справку.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Показать версию.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Минимизировать отрицание функции.</source>
        <translation>Minimise the negation of the function.</translation>
    </message>
    <message>
        <source>Полный вывод склеивания: терм сохраняется для каждой склеившей его пары.</source>
        <translation>Full gluing output: keep a term once per pair gluing it.</translation>
    </message>
    <message>
        <source>Вывести журнал склеивания перед результатом.</source>
        <translation>Print the gluing log before the result.</translation>
    </message>
    <message>
        <source>Вывести вместо этого один объект JSON с данными прогона, включая журнал склеивания.</source>
        <translation>Print one JSON object with the run&apos;s data, gluing log included, instead.</translation>
    </message>
    <message>
        <source>С --json: добавить шесть таблиц процесса.</source>
        <translation>With --json: add the six process tables.</translation>
    </message>
    <message>
        <source>Назвать аргументы a, b, c, ...</source>
        <translation>Name the arguments a, b, c, ...</translation>
    </message>
    <message>
        <source>Назвать аргументы именами NAMES через одиночные пробелы; их должно быть столько же, сколько аргументов.</source>
        <translation>Name the arguments by NAMES, separated by single spaces; their number must equal the number of arguments.</translation>
    </message>
    <message>
        <source>Значения функции, начиная с набора 0.</source>
        <translation>The function&apos;s values, set 0 first.</translation>
    </message>
    <message>
        <source>Функция в виде формулы над именами аргументов.</source>
        <translation>The function as a formula over the argument names.</translation>
    </message>
    <message>
        <source>С --formula: значение безразлично там, где EXPR равно 1.</source>
        <translation>With --formula: the value does not matter where EXPR is 1.</translation>
    </message>
    <message>
        <source>Вывести значения функции в том виде, в каком их принимает --values, вместо прогона.</source>
        <translation>Print the function&apos;s values as --values takes them, instead of a run.</translation>
    </message>
    <message>
        <source>Минимизировать также отрицание и вывести минимальные конъюнктивные формы.</source>
        <translation>Also minimise the negation and print the minimal conjunctive forms.</translation>
    </message>
    <message>
        <source>После результата оценить ANSWER, дизъюнктивную или конъюнктивную форму, записанную как для --formula: равносильна ли она функции и минимальна ли.</source>
        <translation>After the result, judge ANSWER, a disjunctive or conjunctive form written as for --formula: equivalent or not, and minimal or not.</translation>
    </message>
    <message>
        <source>Перечислить не более M минимальных форм (0 — все; по умолчанию 1000). Подсчитываются все, насколько позволяет предел памяти.</source>
        <translation>List at most M minimal forms (0: all; default 1000). All are counted, as far as the memory limit allows.</translation>
    </message>
    <message>
        <source>Разрешить всему прогону не более MIB МиБ памяти (по умолчанию 1024). Сверх этого прогон заканчивается сообщением «Недостаточно памяти» или минимальные формы перечисляются без их числа.</source>
        <translation>Let the whole run use at most MIB MiB of memory (default 1024). Past it the run ends with &quot;Out of memory&quot;, or the minimal forms are listed without their count.</translation>
    </message>
    <message>
        <source>Записать также весь процесс одним файлом HTML в FILE; - выводит его вместо обычного вывода.</source>
        <translation>Also write the whole process as one HTML file to FILE; - prints it in place of the usual output.</translation>
    </message>
    <message>
        <source>Читать FILE как файл PLA, каково бы ни было его имя.</source>
        <translation>Read FILE as a PLA file, whatever its name.</translation>
    </message>
    <message>
        <source>Из файла PLA с несколькими выходами минимизировать выход N (начиная с 1).</source>
        <translation>Of a PLA file with several outputs, minimise output N (from 1).</translation>
    </message>
    <message>
        <source>Записать также значения функции файлом PLA из минтермов в PATH; - выводит его вместо обычного вывода.</source>
        <translation>Also write the function&apos;s values as a PLA file of minterms to PATH; - prints it in place of the usual output.</translation>
    </message>
    <message>
        <source>С --write-pla: записать первую минимальную форму её кубами.</source>
        <translation>With --write-pla: write the first minimal form as its cubes.</translation>
    </message>
    <message>
        <source>Нарисовать также схему первой минимальной формы файлом SVG в FILE; - выводит её вместо обычного вывода.</source>
        <translation>Also draw the circuit of the first minimal form as an SVG file FILE; - prints it in place of the usual output.</translation>
    </message>
    <message>
        <source>С --circuit: базис — and-or-not (по умолчанию), nand или nor.</source>
        <translation>With --circuit: the basis, and-or-not (the default), nand or nor.</translation>
    </message>
    <message>
        <source>С --circuit: каждый аргумент подаётся в обеих полярностях, так что ни один вход не инвертируется элементом.</source>
        <translation>With --circuit: every argument comes in both polarities, so no input is inverted by a gate.</translation>
    </message>
    <message>
        <source>Минимизировать все выходы файла PLA FILE или все столбцы --values V1,V2,... как одну систему с общими термами.</source>
        <translation>Minimise every output of the PLA FILE, or every column of --values V1,V2,..., as one system with shared terms.</translation>
    </message>
    <message>
        <source>С --system: наименьшей делается стоимость price (по умолчанию) или terms.</source>
        <translation>With --system: the cost to make least, price (the default) or terms.</translation>
    </message>
    <message>
        <source>Язык текстов: ru или en (по умолчанию как в системе).</source>
        <translation>The language of the texts: ru or en (by default as the system&apos;s).</translation>
    </message>
    <message>
        <source>С --circuit: рисовать элементы в американских обозначениях.</source>
        <translation>With --circuit: draw the gates in the US distinctive shapes.</translation>
    </message>
    <message>
        <source>Файл функции или файл PLA; - читает стандартный ввод.</source>
        <translation>A function file or a PLA file; - reads standard input.</translation>
    </message>
    <message>
        <source> [параметры]</source>
        <translation> [options]</translation>
    </message>
    <message>
        <source>Использование: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>Параметры:
</source>
        <translation>Options:
</translation>
    </message>
    <message>
        <source>Аргументы:
</source>
        <translation>Arguments:
</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>--circuit: прогон не дал минимальной формы, которую можно нарисовать в базисе %1</source>
        <translation>--circuit: the run gave no minimal form to draw in the basis %1</translation>
    </message>
    <message>
        <source>внутренняя ошибка: %1</source>
        <translation>internal error: %1</translation>
    </message>
</context>
<context>
    <name>CliUsage</name>
    <message>
        <source>Подробнее: «%1 --help».</source>
        <translation>Try &apos;%1 --help&apos; for more information.</translation>
    </message>
    <message>
        <source>можно указать только один FILE</source>
        <translation>only one FILE can be given</translation>
    </message>
    <message>
        <source>--dont-care требует --formula</source>
        <translation>--dont-care needs --formula</translation>
    </message>
    <message>
        <source>--formula несовместим с FILE и --values</source>
        <translation>--formula excludes FILE and --values</translation>
    </message>
    <message>
        <source>укажите либо FILE, либо --values</source>
        <translation>give either FILE or --values</translation>
    </message>
    <message>
        <source>укажите FILE, --values или --formula</source>
        <translation>give FILE or --values, or --formula</translation>
    </message>
    <message>
        <source>%1 и %2 не могут оба выводить в стандартный вывод</source>
        <translation>%1 and %2 cannot both print to standard output</translation>
    </message>
    <message>
        <source>%1 выводит вместо обычного вывода и несовместим с %2</source>
        <translation>%1 prints in place of the usual output and excludes %2</translation>
    </message>
    <message>
        <source>%1 требует --circuit</source>
        <translation>%1 needs --circuit</translation>
    </message>
    <message>
        <source>--cost принимает price или terms, а не «%1»</source>
        <translation>--cost takes price or terms, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--cost требует --system</source>
        <translation>--cost needs --system</translation>
    </message>
    <message>
        <source>--system несовместим с %1</source>
        <translation>--system excludes %1</translation>
    </message>
    <message>
        <source>--system требует файла PLA FILE или --values V1,V2,...</source>
        <translation>--system needs a PLA FILE or --values V1,V2,...</translation>
    </message>
    <message>
        <source>--letters и --names несовместимы</source>
        <translation>--letters and --names exclude each other</translation>
    </message>
    <message>
        <source>--tables требует --json</source>
        <translation>--tables needs --json</translation>
    </message>
    <message>
        <source>--print-values несовместим с --json, --log, --html, --minimal, --cnf, --check и --circuit</source>
        <translation>--print-values excludes --json, --log, --html, --minimal, --cnf, --check and --circuit</translation>
    </message>
    <message>
        <source>--minimal требует --write-pla</source>
        <translation>--minimal needs --write-pla</translation>
    </message>
    <message>
        <source>--pla требует FILE</source>
        <translation>--pla needs FILE</translation>
    </message>
    <message>
        <source>%1 указан более одного раза</source>
        <translation>%1 is given more than once</translation>
    </message>
    <message>
        <source>--max-forms принимает не более %1 форм, а не %2</source>
        <translation>--max-forms takes at most %1 forms, not %2</translation>
    </message>
    <message>
        <source>--max-forms требует числа форм, 0 — все, а не «%1»</source>
        <translation>--max-forms needs a number of forms, 0 for all, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--memory-limit принимает не более %1 МиБ, а не %2</source>
        <translation>--memory-limit takes at most %1 MiB, not %2</translation>
    </message>
    <message>
        <source>--memory-limit требует положительного числа МиБ, а не «%1»</source>
        <translation>--memory-limit needs a positive number of MiB, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--output требует номера выхода, начиная с 1, а не «%1»</source>
        <translation>--output needs the number of an output, from 1, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 требует имени файла</source>
        <translation>%1 needs a file name</translation>
    </message>
    <message>
        <source>--basis принимает and-or-not, nand или nor, а не «%1»</source>
        <translation>--basis takes and-or-not, nand or nor, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--output требует файла PLA</source>
        <translation>--output needs a PLA file</translation>
    </message>
    <message>
        <source>--language принимает ru или en, а не «%1»</source>
        <translation>--language takes ru or en, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Неизвестные параметры: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>--names: имён %1, а аргументов у функции не больше %2</source>
        <translation>--names gives %1 names; a function has at most %2 arguments</translation>
    </message>
    <message>
        <source>--values требует 2^n значений при n = 1..8 (2, 4, 8, ... 256 символов), а не %1</source>
        <translation>--values needs 2^n values for n = 1..8 (2, 4, 8, ... 256 characters), not %1</translation>
    </message>
    <message>
        <source>--values принимает только символы 0, 1 и -</source>
        <translation>--values takes only the characters 0, 1 and -</translation>
    </message>
    <message>
        <source>--names пуст: укажите по одному имени на аргумент через одиночные пробелы</source>
        <translation>--names is empty: give one name per argument, separated by single spaces</translation>
    </message>
    <message>
        <source>--names принимает текст UTF-8 без управляющих символов</source>
        <translation>--names takes UTF-8 text without control characters</translation>
    </message>
    <message>
        <source>%1: выходов %2; выберите один: --output N, от 1 до %2</source>
        <translation>%1 has %2 outputs: choose one with --output N, from 1 to %2</translation>
    </message>
    <message>
        <source>%1: выход один; --output принимает только 1</source>
        <translation>%1 has 1 output; --output takes 1 to 1</translation>
    </message>
    <message>
        <source>%1: выходов %2; --output принимает от 1 до %2</source>
        <translation>%1 has %2 outputs; --output takes 1 to %2</translation>
    </message>
    <message>
        <source>%1 назван как два вывода</source>
        <translation>%1 is named as two outputs</translation>
    </message>
    <message>
        <source>--values: столбцов %1, а в системе их не больше %2</source>
        <translation>--values gives %1 columns; a system takes at most %2</translation>
    </message>
    <message>
        <source>--values: в столбце %1 значений %2, в столбце 1 — %3; все столбцы системы одной длины</source>
        <translation>--values: column %1 has %2 values, column 1 has %3; every column of a system has the same length</translation>
    </message>
</context>
<context>
    <name>FunctionFile</name>
    <message>
        <source>первая строка пуста</source>
        <translation>the first line is empty</translation>
    </message>
    <message>
        <source>первая строка длиннее %1 байт</source>
        <translation>the first line is longer than %1 bytes</translation>
    </message>
    <message>
        <source>первая строка — текст ни в UTF-8, ни в Windows-1251</source>
        <translation>the first line is neither UTF-8 nor Windows-1251 text</translation>
    </message>
    <message>
        <source>файл не текстовый: в его первой строке есть управляющие символы</source>
        <translation>the file is not text: its first line holds control characters</translation>
    </message>
    <message>
        <source>первым символом должно быть число аргументов, цифра от 1 до 8</source>
        <translation>the first character must be the argument count, a digit from 1 to 8</translation>
    </message>
    <message>
        <source>первая строка слишком коротка для %1 значений функции от %2 аргументов</source>
        <translation>the first line is too short for the %1 values of a function of %2 arguments</translation>
    </message>
    <message>
        <source>значение %1 — не «0», не «1» и не «-»</source>
        <translation>value %1 is not &quot;0&quot;, &quot;1&quot; or &quot;-&quot;</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Ошибка 7:
Недостаточно памяти
</source>
        <translation>Error 7:
Out of memory
</translation>
    </message>
</context>
</TS>
