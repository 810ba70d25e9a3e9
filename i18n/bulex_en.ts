<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Ответ неверен: на наборе %1 значение формы отличается от функции.</source>
        <translation>Wrong answer: at set %1 the form&apos;s value differs from the function.</translation>
    </message>
    <message>
        <source>Ответ неверен: на наборах %1 значение формы отличается от функции.</source>
        <translation>Wrong answer: at sets %1 the form&apos;s value differs from the function.</translation>
    </message>
    <message>
        <source>Ответ неверен: на наборах %1 и ещё на %2 наборе значение формы отличается от функции.</source>
        <translation>Wrong answer: at sets %1 and %2 more the form&apos;s value differs from the function.</translation>
    </message>
    <message>
        <source>Ответ неверен: на наборах %1 и ещё на %2 наборах значение формы отличается от функции.</source>
        <translation>Wrong answer: at sets %1 and %2 more the form&apos;s value differs from the function.</translation>
    </message>
    <message>
        <source>Ответ равносилен функции, но не минимален: сложность %1, наименьшая среди КНФ — %2.</source>
        <translation>The answer is equivalent to the function but not minimal: complexity %1, the least among the CNFs %2.</translation>
    </message>
    <message>
        <source>Ответ равносилен функции, но не минимален: сложность %1, наименьшая — %2.</source>
        <translation>The answer is equivalent to the function but not minimal: complexity %1, the least %2.</translation>
    </message>
    <message>
        <source>Ответ равносилен функции, но это не ДНФ и не КНФ: минимальность оценивается только для этих форм.</source>
        <translation>The answer is equivalent to the function, but it is neither a DNF nor a CNF: minimality is judged for these forms only.</translation>
    </message>
    <message>
        <source>Ответ равносилен функции; его минимальность не оценена: минимизация не закончена.</source>
        <translation>The answer is equivalent to the function; its minimality is not judged: the minimisation did not finish.</translation>
    </message>
    <message>
        <source>Ответ верен: форма минимальна.</source>
        <translation>The answer is right: the form is minimal.</translation>
    </message>
    <message>
        <source> Ответ сравнивался с функцией F, а не с её отрицанием, формы которого выведены.</source>
        <translation> The answer was compared with the function F, not with its negation, whose forms are printed.</translation>
    </message>
</context>
<context>
    <name>AppTitle</name>
    <message>
        <source>Булекс</source>
        <translation>Bulex</translation>
    </message>
</context>
<context>
    <name>ChoiceDialogs</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>Circuit</name>
    <message>
        <source>Базис: %1</source>
        <translation>Basis: %1</translation>
    </message>
    <message>
        <source>Элементов: %1, из них инверторов: %2</source>
        <translation>Gates: %1, inverters among them: %2</translation>
    </message>
    <message>
        <source>Элементов: %1</source>
        <translation>Gates: %1</translation>
    </message>
    <message>
        <source>Цена по Квайну (входы элементов без инверторов): %1</source>
        <translation>Quine&apos;s price (gate inputs, inverters not counted): %1</translation>
    </message>
    <message>
        <source>Цена по Квайну (входы элементов без инверторов): %1 — равна цене системы</source>
        <translation>Quine&apos;s price (gate inputs, inverters not counted): %1, the system&apos;s price</translation>
    </message>
    <message>
        <source>Цена по Квайну (входы элементов без инверторов): %1 — равна сложности формы</source>
        <translation>Quine&apos;s price (gate inputs, inverters not counted): %1, the form&apos;s complexity</translation>
    </message>
    <message>
        <source>Глубина: %1</source>
        <translation>Depth: %1</translation>
    </message>
    <message>
        <source>И, ИЛИ, НЕ</source>
        <translation>AND, OR, NOT</translation>
    </message>
    <message>
        <source>И-НЕ</source>
        <translation>NAND</translation>
    </message>
    <message>
        <source>ИЛИ-НЕ</source>
        <translation>NOR</translation>
    </message>
    <message>
        <source>Схемы нет: в этом прогоне не получена минимальная КНФ.</source>
        <translation>No circuit: this run gave no minimal CNF.</translation>
    </message>
    <message>
        <source>Схемы нет: в этом прогоне не получена минимальная ДНФ.</source>
        <translation>No circuit: this run gave no minimal DNF.</translation>
    </message>
</context>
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
    <name>FileDialogs</name>
    <message>
        <source>Экспорт процесса</source>
        <translation>Export the process</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Импорт PLA</source>
        <translation>Import PLA</translation>
    </message>
    <message>
        <source>Экспорт PLA</source>
        <translation>Export PLA</translation>
    </message>
    <message>
        <source>Текстовые файлы(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Веб-страницы (*.html *.htm)</source>
        <translation>Web pages (*.html *.htm)</translation>
    </message>
    <message>
        <source>Файлы PLA (*.pla)</source>
        <translation>PLA files (*.pla)</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Непонятный символ «%1» в позиции %2.</source>
        <translation>Unknown character &apos;%1&apos; at position %2.</translation>
    </message>
    <message>
        <source>Имя «%1» не входит в аргументы.</source>
        <translation>The name &apos;%1&apos; is not one of the arguments.</translation>
    </message>
    <message>
        <source>Имя «%1» носят несколько аргументов.</source>
        <translation>Several arguments bear the name &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Формула пуста.</source>
        <translation>The formula is empty.</translation>
    </message>
    <message>
        <source>Перед знаком «%1» в позиции %2 нет операнда.</source>
        <translation>No operand before the sign &apos;%1&apos; at position %2.</translation>
    </message>
    <message>
        <source>После знака «%1» в позиции %2 нет операнда.</source>
        <translation>No operand after the sign &apos;%1&apos; at position %2.</translation>
    </message>
    <message>
        <source>После открывающей скобки в позиции %1 нет операнда.</source>
        <translation>No operand after the opening bracket at position %1.</translation>
    </message>
    <message>
        <source>Пустые скобки в позиции %1.</source>
        <translation>Empty brackets at position %1.</translation>
    </message>
    <message>
        <source>Не хватает закрывающей скобки.</source>
        <translation>A closing bracket is missing.</translation>
    </message>
    <message>
        <source>Лишняя закрывающая скобка в позиции %1.</source>
        <translation>An extra closing bracket at position %1.</translation>
    </message>
    <message>
        <source>Не хватает знака операции перед «%1» в позиции %2.</source>
        <translation>An operation sign is missing before &apos;%1&apos; at position %2.</translation>
    </message>
    <message>
        <source>Слишком глубокое вложение скобок в позиции %1.</source>
        <translation>Brackets nested too deep at position %1.</translation>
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
    <name>HelpWindow</name>
    <message>
        <source>Булекс 1.1 - программа минимизации переключательных функций.</source>
        <translation>Bulex 1.1 - a program that minimises switching functions.</translation>
    </message>
    <message>
        <source>Вот минимальный набор дествий, которые нужно выполнить для получения результата при работе с программой:</source>
        <translation>Here is the least set of actions to take to get a result with the program:</translation>
    </message>
    <message>
        <source>1) Выберите количество аргументов с помощью прокрутки значений в соответствующем текстовом поле. Выберите тип представления аргументов, который вам более удобен.</source>
        <translation>1) Choose the number of arguments by scrolling the values in the text box for it. Choose the naming of the arguments that suits you best.</translation>
    </message>
    <message>
        <source>2) Введите значения функции на определенных наборах. Для этого нужно щелкнуть мышью на ячейке таблицы с значением функции, и ввести значение с помощью клавиш &apos;1&apos;, &apos;0&apos; или &apos;-&apos;. Нажимая клавишу &apos;Пробел&apos; вы будуте последовательно переходить от одного значения к другому.</source>
        <translation>2) Enter the function&apos;s values on the sets where they are defined. To do so, click the table&apos;s cell with the function&apos;s value and enter the value with the keys &apos;1&apos;, &apos;0&apos; or &apos;-&apos;. Pressing the &apos;Space&apos; key takes you from one value to the next in turn.</translation>
    </message>
    <message>
        <source>3) Получите искомую МДНФ, щелкнув на кнопке &apos;Минимизировать&apos;.</source>
        <translation>3) Get the minimal DNF you are after by clicking the button &apos;Minimise&apos;.</translation>
    </message>
    <message>
        <source>4) Вы можете ознакомиться с тем, как проходила минимизация функции, с помощью кнопки &apos;Показать процесс вычислений&apos;.</source>
        <translation>4) You can see how the minimisation of the function went with the button &apos;Show the process&apos;.</translation>
    </message>
    <message>
        <source>5) Чтобы сохранить функцию(ее значения на всех наборах) и результаты минимизации, а потом загрузить значения функции опять в программу, нужно воспользоваться пунктами меню &apos;Сохранить&apos; и &apos;Открыть&apos;.</source>
        <translation>5) To save the function (its values on all the sets) and the results of the minimisation, and later load the function&apos;s values into the program again, use the menu items &apos;Save&apos; and &apos;Open&apos;.</translation>
    </message>
    <message>
        <source>Внимание! Не изменяйте первую строчку в сохраненных файлах! Иначе при их загрузке произойдет ошибка.</source>
        <translation>Warning! Do not change the first line of the saved files! Otherwise loading them will fail with an error.</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Имя %1 — не текст UTF-8.</source>
        <translation>Name %1 is not UTF-8 text.</translation>
    </message>
    <message>
        <source>Имя %1 содержит управляющий символ %2: его не показать.</source>
        <translation>Name %1 holds the control character %2, which cannot be shown.</translation>
    </message>
    <message>
        <source>Имя %1 содержит знак направления письма %2: формулы с этим именем показывались бы не так, как записаны.</source>
        <translation>Name %1 holds the writing direction mark %2: formulas with this name would not show as written.</translation>
    </message>
    <message>
        <source>Имя %1 содержит разделитель строк %2: он разорвал бы формулу.</source>
        <translation>Name %1 holds the line separator %2, which would break the formula.</translation>
    </message>
    <message>
        <source>Имя %1 пусто: в формуле его не записать.</source>
        <translation>Name %1 is empty: a formula cannot name it.</translation>
    </message>
    <message>
        <source>Имя «%1» — константа формул: в формуле их было бы не различить.</source>
        <translation>The name &apos;%1&apos; is a constant of the formulas: a formula could not tell them apart.</translation>
    </message>
    <message>
        <source>В имени «%1» есть пробел: в формуле пробел разделяет имена.</source>
        <translation>The name &apos;%1&apos; holds a blank: in a formula a blank separates names.</translation>
    </message>
    <message>
        <source>В имени «%1» есть знак формул «%2»: формула с этим именем читалась бы иначе.</source>
        <translation>The name &apos;%1&apos; holds the formula sign &apos;%2&apos;: a formula with this name would read otherwise.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Таблица пуста.</source>
        <translation>The table is empty.</translation>
    </message>
    <message>
        <source>Булекс — процесс вычислений</source>
        <translation>Bulex — the process of the computation</translation>
    </message>
    <message>
        <source>Склеивание:</source>
        <translation>Gluing:</translation>
    </message>
    <message>
        <source>Таблица покрытий:</source>
        <translation>Cover table:</translation>
    </message>
    <message>
        <source>Таблица истинности</source>
        <translation>Truth table</translation>
    </message>
    <message>
        <source>Склеивание</source>
        <translation>Gluing</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Карта Карно</source>
        <translation>Karnaugh map</translation>
    </message>
    <message>
        <source>Схема</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>ru</source>
        <translation>en</translation>
    </message>
    <message>
        <source>Булекс — система функций</source>
        <translation>Bulex — a system of functions</translation>
    </message>
    <message>
        <source>Таблица истинности:</source>
        <translation>Truth table:</translation>
    </message>
    <message>
        <source>Простые импликанты системы:</source>
        <translation>The system&apos;s prime implicants:</translation>
    </message>
    <message>
        <source>Простых импликант нет: все выходы равны 0.</source>
        <translation>No prime implicants: every output is 0.</translation>
    </message>
    <message>
        <source>Конъюнкция</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>Куб</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Выходы</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Набор</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Ядро</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Таблица пуста: ни один выход не равен 1.</source>
        <translation>The table is empty: no output is 1.</translation>
    </message>
    <message>
        <source>Конъюнктивные формы (по отрицанию системы):</source>
        <translation>Conjunctive forms (from the system&apos;s negation):</translation>
    </message>
    <message>
        <source>Система функций</source>
        <translation>System of functions</translation>
    </message>
    <message>
        <source>Результат:</source>
        <translation>Result:</translation>
    </message>
</context>
<context>
    <name>Pla</name>
    <message>
        <source>Файл длиннее %1 МиБ: функция до восьми аргументов столько места не занимает.</source>
        <translation>The file is longer than %1 MiB: a function of up to eight arguments takes no such room.</translation>
    </message>
    <message>
        <source>Строка %1: управляющий символ — это не текстовый файл PLA.</source>
        <translation>Line %1: a control character: this is not a PLA text file.</translation>
    </message>
    <message>
        <source>Строка %1: текст не в кодировке UTF-8 и не в Windows-1251.</source>
        <translation>Line %1: the text is neither UTF-8 nor Windows-1251.</translation>
    </message>
    <message>
        <source>Строка %1: неизвестное ключевое слово «%2»; читаются .i, .o, .ilb, .ob, .p, .type и .e.</source>
        <translation>Line %1: unknown keyword &apos;%2&apos;; .i, .o, .ilb, .ob, .p, .type and .e are read.</translation>
    </message>
    <message>
        <source>Строка %1: ключевое слово «%2» уже стояло в строке %3.</source>
        <translation>Line %1: the keyword &apos;%2&apos; already stood on line %3.</translation>
    </message>
    <message>
        <source>Строка %1: после «%2» должно стоять число.</source>
        <translation>Line %1: a number must follow &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Строка %1: после «%2» должно стоять одно число, а стоит «%3».</source>
        <translation>Line %1: one number must follow &apos;%2&apos;, not &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Строка %1: число входов — %2, а Булекс минимизирует функции от 1 до %3 аргументов.</source>
        <translation>Line %1: %2 inputs, and Bulex minimises functions of 1 to %3 arguments.</translation>
    </message>
    <message>
        <source>Строка %1: число выходов — %2, а их должно быть от 1 до %3.</source>
        <translation>Line %1: %2 outputs, and there must be 1 to %3.</translation>
    </message>
    <message>
        <source>Строка %1: «%2» должно стоять раньше куба.</source>
        <translation>Line %1: &apos;%2&apos; must come before a cube.</translation>
    </message>
    <message>
        <source>Строка %1: «%2» должно стоять раньше «%3».</source>
        <translation>Line %1: &apos;%2&apos; must come before &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Строка %1: в «%2» имён — %3, а входов — %4.</source>
        <translation>Line %1: &apos;%2&apos; has %3 names for %4 inputs.</translation>
    </message>
    <message>
        <source>Строка %1: в «%2» имён — %3, а выходов — %4.</source>
        <translation>Line %1: &apos;%2&apos; has %3 names for %4 outputs.</translation>
    </message>
    <message>
        <source>Строка %1: после «.type» должен стоять тип: f, fd, fr, fdr, r или dr.</source>
        <translation>Line %1: a type must follow &apos;.type&apos;: f, fd, fr, fdr, r or dr.</translation>
    </message>
    <message>
        <source>Строка %1: неизвестный тип «%2»; тип бывает f, fd, fr, fdr, r или dr.</source>
        <translation>Line %1: unknown type &apos;%2&apos;; a type is f, fd, fr, fdr, r or dr.</translation>
    </message>
    <message>
        <source>Строка %1: «.type» должно стоять раньше кубов.</source>
        <translation>Line %1: &apos;.type&apos; must come before the cubes.</translation>
    </message>
    <message>
        <source>Строка %1: в кубе знаков — %2, а должно быть %3: входов — %4, выходов — %5.</source>
        <translation>Line %1: the cube has %2 signs instead of %3: %4 inputs, %5 outputs.</translation>
    </message>
    <message>
        <source>Строка %1: знак «%2» на месте входа %3; входы пишутся знаками 0, 1, - и 2.</source>
        <translation>Line %1: the sign &apos;%2&apos; in the place of input %3; inputs are written with 0, 1, - and 2.</translation>
    </message>
    <message>
        <source>Строка %1: знак «%2» на месте выхода %3; выходы пишутся знаками 0, 1, -, ~, 2, 3 и 4.</source>
        <translation>Line %1: the sign &apos;%2&apos; in the place of output %3; outputs are written with 0, 1, -, ~, 2, 3 and 4.</translation>
    </message>
    <message>
        <source>Строка %1: «%2» описывает многозначные переменные — такие функции Булекс не минимизирует, только функции двоичных аргументов.</source>
        <translation>Line %1: &apos;%2&apos; describes multiple-valued variables: Bulex minimises no such functions, only functions of binary arguments.</translation>
    </message>
    <message>
        <source>Строка %1: «%2» описывает конечный автомат — автоматы Булекс не минимизирует, только функции двоичных аргументов.</source>
        <translation>Line %1: &apos;%2&apos; describes a finite state machine: Bulex minimises no machines, only functions of binary arguments.</translation>
    </message>
    <message>
        <source>Строка %1: куб описывает переход конечного автомата из «%2» в «%3» — автоматы Булекс не минимизирует, только функции двоичных аргументов.</source>
        <translation>Line %1: the cube describes a transition of a finite state machine from &apos;%2&apos; to &apos;%3&apos;: Bulex minimises no machines, only functions of binary arguments.</translation>
    </message>
    <message>
        <source>Строка %1: на наборе %2 (%3) выход %4 равен %5, а в строке %6 — %7.</source>
        <translation>Line %1: at set %2 (%3) output %4 is %5, and %7 on line %6.</translation>
    </message>
    <message>
        <source>Строка %1: в «.p» указано %2, а кубов в файле — %3.</source>
        <translation>Line %1: &apos;.p&apos; gives %2, and the file has %3 cubes.</translation>
    </message>
    <message>
        <source>Строка %1: файл кончился, а «%2» в нём так и не было.</source>
        <translation>Line %1: the file ended without &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>PlaExport</name>
    <message>
        <source>Первую минимальную форму</source>
        <translation>The first minimal form</translation>
    </message>
    <message>
        <source>Экспорт PLA</source>
        <translation>PLA export</translation>
    </message>
    <message>
        <source>Что записать в файл PLA?</source>
        <translation>What should the PLA file hold?</translation>
    </message>
    <message>
        <source>Таблицу истинности: наборы со значениями 1 и -</source>
        <translation>The truth table: the sets valued 1 and -</translation>
    </message>
    <message>
        <source>Таблицу истинности: наборы, где какой-либо выход равен 1 или -</source>
        <translation>The truth table: the sets where some output is 1 or -</translation>
    </message>
    <message>
        <source>Минимальные формы выходов (конъюнкций: %1, цена: %2)</source>
        <translation>The outputs&apos; minimal forms (terms: %1, price: %2)</translation>
    </message>
</context>
<context>
    <name>PlaImport</name>
    <message>
        <source>Функция не импортирована: не удалось прочитать файл</source>
        <translation>The function is not imported: the file could not be read</translation>
    </message>
    <message>
        <source>Функция не импортирована: файл не в формате PLA</source>
        <translation>The function is not imported: the file is not in the PLA format</translation>
    </message>
    <message>
        <source>Система не импортирована: не удалось прочитать файл</source>
        <translation>The system is not imported: the file could not be read</translation>
    </message>
    <message>
        <source>Система не импортирована: файл не в формате PLA</source>
        <translation>The system is not imported: the file is not in the PLA format</translation>
    </message>
    <message>
        <source>Выход %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>все выходы как система</source>
        <translation>all the outputs as a system</translation>
    </message>
    <message>
        <source>Импорт PLA</source>
        <translation>PLA import</translation>
    </message>
    <message>
        <source>Выходов в файле — %1. Какой из них взять в таблицу истинности?</source>
        <translation>The file has %1 outputs. Which of them goes into the truth table?</translation>
    </message>
    <message>
        <source>Система не импортирована: выходов в файле — %1, а в системе их может быть не больше %2.</source>
        <translation>The system is not imported: the file has %1 outputs, and a system has at most %2.</translation>
    </message>
</context>
<context>
    <name>ProcessViews</name>
    <message>
        <source>Квайна</source>
        <translation>Quine</translation>
    </message>
    <message>
        <source>Квайна-Мак-Класки</source>
        <translation>Quine–McCluskey</translation>
    </message>
    <message>
        <source>Неопределённых коэффициентов</source>
        <translation>Undetermined coefficients</translation>
    </message>
</context>
<context>
    <name>ResultLines</name>
    <message>
        <source>Fмднф%1=%2</source>
        <translation>Fmdnf%1=%2</translation>
    </message>
    <message>
        <source>Fмкнф%1=%2</source>
        <translation>Fmcnf%1=%2</translation>
    </message>
    <message>
        <source>Сложность: %1</source>
        <translation>Complexity: %1</translation>
    </message>
    <message>
        <source>Показана первая %1 минимальная форма; их общее число не подсчитано.</source>
        <translation>Minimal forms shown: the first %1; their total was not counted.</translation>
    </message>
    <message>
        <source>Показаны первые %1 минимальные формы; их общее число не подсчитано.</source>
        <translation>Minimal forms shown: the first %1; their total was not counted.</translation>
    </message>
    <message>
        <source>Показаны первые %1 минимальных форм; их общее число не подсчитано.</source>
        <translation>Minimal forms shown: the first %1; their total was not counted.</translation>
    </message>
    <message>
        <source>Показана первая %1 из %2 минимальной формы.</source>
        <translation>Minimal forms shown: the first %1 of %2.</translation>
    </message>
    <message>
        <source>Показана первая %1 из %2 минимальных форм.</source>
        <translation>Minimal forms shown: the first %1 of %2.</translation>
    </message>
    <message>
        <source>Показаны первые %1 из %2 минимальной формы.</source>
        <translation>Minimal forms shown: the first %1 of %2.</translation>
    </message>
    <message>
        <source>Показаны первые %1 из %2 минимальных форм.</source>
        <translation>Minimal forms shown: the first %1 of %2.</translation>
    </message>
    <message>
        <source>Общие конъюнкции: %1</source>
        <translation>Shared terms: %1</translation>
    </message>
    <message>
        <source>Конъюнкций: %1, букв: %2, цена: %3. Минимум по цене доказан.</source>
        <translation>Terms: %1, letters: %2, price: %3. The least price is proved.</translation>
    </message>
    <message>
        <source>Конъюнкций: %1, букв: %2, цена: %3. Минимум по числу конъюнкций доказан.</source>
        <translation>Terms: %1, letters: %2, price: %3. The fewest terms are proved.</translation>
    </message>
    <message>
        <source>Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел памяти: это лучшее найденное, минимум по цене не доказан.</source>
        <translation>Terms: %1, letters: %2, price: %3. The memory limit was reached: this is the best found, the least price is not proved.</translation>
    </message>
    <message>
        <source>Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел памяти: это лучшее найденное, минимум по цене не доказан; нижняя граница цены: %4.</source>
        <translation>Terms: %1, letters: %2, price: %3. The memory limit was reached: this is the best found, the least price is not proved; the price is at least %4.</translation>
    </message>
    <message>
        <source>Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел памяти: это лучшее найденное, минимум по числу конъюнкций не доказан.</source>
        <translation>Terms: %1, letters: %2, price: %3. The memory limit was reached: this is the best found, the fewest terms are not proved.</translation>
    </message>
    <message>
        <source>Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел памяти: это лучшее найденное, минимум по числу конъюнкций не доказан; нижняя граница числа конъюнкций: %4.</source>
        <translation>Terms: %1, letters: %2, price: %3. The memory limit was reached: this is the best found, the fewest terms are not proved; the terms are at least %4.</translation>
    </message>
    <message>
        <source>Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел времени: это лучшее найденное, минимум по цене не доказан.</source>
        <translation>Terms: %1, letters: %2, price: %3. The time limit was reached: this is the best found, the least price is not proved.</translation>
    </message>
    <message>
        <source>Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел времени: это лучшее найденное, минимум по цене не доказан; нижняя граница цены: %4.</source>
        <translation>Terms: %1, letters: %2, price: %3. The time limit was reached: this is the best found, the least price is not proved; the price is at least %4.</translation>
    </message>
    <message>
        <source>Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел времени: это лучшее найденное, минимум по числу конъюнкций не доказан.</source>
        <translation>Terms: %1, letters: %2, price: %3. The time limit was reached: this is the best found, the fewest terms are not proved.</translation>
    </message>
    <message>
        <source>Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел времени: это лучшее найденное, минимум по числу конъюнкций не доказан; нижняя граница числа конъюнкций: %4.</source>
        <translation>Terms: %1, letters: %2, price: %3. The time limit was reached: this is the best found, the fewest terms are not proved; the terms are at least %4.</translation>
    </message>
    <message>
        <source>%1-й ранг</source>
        <translation>Rank %1</translation>
    </message>
    <message>
        <source>Импл.:</source>
        <translation>Impl.:</translation>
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
    <message>
        <source>Ошибка при нахождении минимума:<byte value="xd"/>
Массив не содержит ни одного элемента</source>
        <translation>Error while finding the minimum:<byte value="xd"/>
The array holds no element</translation>
    </message>
    <message>
        <source>%1 КиБ</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 МиБ</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>Полный вывод склеивания потребовал бы около %1 памяти, а предел — %2.</source>
        <translation>The full gluing output would need about %1 of memory, and the limit is %2.</translation>
    </message>
    <message>
        <source>Полный вывод склеивания дал бы %1 термов, а склеивание держит не более %2.</source>
        <translation>The full gluing output would give %1 terms, and the gluing holds at most %2.</translation>
    </message>
    <message>
        <source>Недостаточно памяти</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Переполнение</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Ошибка %1:</source>
        <translation>Error %1:</translation>
    </message>
</context>
<context>
    <name>RunRefusal</name>
    <message>
        <source>Функция должна принимать значение %1<byte value="xd"/>
хотя бы  на одном наборе.</source>
        <translation>The function must take the value %1<byte value="xd"/>
at least at one set.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Булекс уже загружен.</source>
        <translation>Bulex is already running.</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Число аргументов системы должно быть от 1 до 8.</source>
        <translation>A system has 1 to 8 arguments.</translation>
    </message>
    <message>
        <source>В системе нет ни одного выхода.</source>
        <translation>The system has no output.</translation>
    </message>
    <message>
        <source>В системе выходов — %1, а можно не более %2.</source>
        <translation>The system has %1 outputs, and at most %2 are allowed.</translation>
    </message>
    <message>
        <source>Столбец выхода %1 содержит %2 значений, а должен — %3.</source>
        <translation>The column of output %1 holds %2 values instead of %3.</translation>
    </message>
    <message>
        <source>Столбец выхода %1 содержит знак, отличный от «0», «1» и «-».</source>
        <translation>The column of output %1 holds a sign other than &apos;0&apos;, &apos;1&apos; and &apos;-&apos;.</translation>
    </message>
    <message>
        <source>Имён аргументов — %1, а аргументов — %2.</source>
        <translation>%1 argument names for %2 arguments.</translation>
    </message>
    <message>
        <source>Имён выходов — %1, а выходов — %2.</source>
        <translation>%1 output names for %2 outputs.</translation>
    </message>
    <message>
        <source>У выхода нет имени.</source>
        <translation>An output has no name.</translation>
    </message>
    <message>
        <source>Имя «%1» носят несколько выходов.</source>
        <translation>Several outputs bear the name &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>SystemGrids</name>
    <message>
        <source>Импликанта</source>
        <translation>Implicant</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Code</translation>
    </message>
</context>
<context>
    <name>SystemPla</name>
    <message>
        <source>Конъюнкций: %1, букв: %2, цена: %3</source>
        <translation>Terms: %1, letters: %2, price: %3</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Нет такого файла или каталога</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Отказано в доступе</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Операция не позволена</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Это каталог</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Это не каталог</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>На устройстве не осталось свободного места</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Файловая система доступна только для чтения</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Файл уже существует</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Слишком много открытых файлов</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Слишком много открытых файлов в системе</source>
        <translation>Too many open files in system</translation>
    </message>
    <message>
        <source>Слишком длинное имя файла</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Слишком много уровней символических ссылок</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Обрыв канала</source>
        <translation>Broken pipe</translation>
    </message>
    <message>
        <source>Файл слишком велик</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Текстовый файл занят</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>Устройство или ресурс занято</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Нет такого устройства или адреса</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>Недопустимый аргумент</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Неправильный дескриптор файла</source>
        <translation>Bad file descriptor</translation>
    </message>
    <message>
        <source>Неверная ссылка между устройствами</source>
        <translation>Invalid cross-device link</translation>
    </message>
    <message>
        <source>Ресурс временно недоступен</source>
        <translation>Resource temporarily unavailable</translation>
    </message>
    <message>
        <source>Превышена дисковая квота</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Системная ошибка с кодом %1</source>
        <translation>System error %1</translation>
    </message>
    <message>
        <source>Это не обычный файл, он оставлен как есть</source>
        <translation>Not a regular file: it was left as it is</translation>
    </message>
    <message>
        <source>Переход по ссылке %1 не выполнен: ссылка лежит в общем каталоге и принадлежит другому пользователю</source>
        <translation>The link %1 is not followed: it lies in a shared folder and belongs to another user</translation>
    </message>
</context>
<context>
    <name>bulex::cancel::CancelWindow</name>
    <message>
        <source>В ядро функции не входит %1 импликант. Рекомендуемое максимальное количество - 17.</source>
        <translation>Implicants outside the function&apos;s core: %1. The recommended largest number is 17.</translation>
    </message>
    <message>
        <source>Идет минимизация...</source>
        <translation>Minimising...</translation>
    </message>
    <message>
        <source>Если процесс минимизации слишком длителен, остановите его, нажав на эту кнопку:</source>
        <translation>If the minimisation takes too long, stop it with this button:</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Не удалось записать запрос на остановку. Нажмите кнопку ещё раз.</source>
        <translation>The stop request could not be written. Press the button again.</translation>
    </message>
    <message>
        <source>Минимизация будет остановлена через несколько секунд.</source>
        <translation>The minimisation will stop in a few seconds.</translation>
    </message>
</context>
<context>
    <name>bulex::ui::AboutWindow</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Булекс %1</source>
        <translation>Bulex %1</translation>
    </message>
    <message>
        <source>Автор:</source>
        <translation>By:</translation>
    </message>
    <message>
        <source>Команда разработчиков Булекс</source>
        <translation>The Bulex development team</translation>
    </message>
    <message>
        <source>Лицензия MIT</source>
        <translation>MIT License</translation>
    </message>
    <message>
        <source>С вопросами и предложениями обращаться по адресу:</source>
        <translation>Questions and suggestions are welcome at:</translation>
    </message>
    <message>
        <source>страница проекта указана в README.md</source>
        <translation>the project&apos;s page, given in README.md</translation>
    </message>
</context>
<context>
    <name>bulex::ui::CheckWindow</name>
    <message>
        <source>Ответ — ДНФ или КНФ в именах аргументов таблицы:</source>
        <translation>The answer, a DNF or a CNF in the table&apos;s argument names:</translation>
    </message>
    <message>
        <source>&amp;Проверить</source>
        <translation>C&amp;heck</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Проверка ответа</source>
        <translation>Answer check</translation>
    </message>
    <message>
        <source>Минимизация функции...</source>
        <translation>Minimising the function...</translation>
    </message>
    <message>
        <source>Ответ сравнивался с функцией, что была в таблице до её изменения.</source>
        <translation>The answer was compared with the function that was in the table before it changed.</translation>
    </message>
</context>
<context>
    <name>bulex::ui::CircuitWindow</name>
    <message>
        <source>Для базиса ИЛИ-НЕ нужны минимальные КНФ: отметьте &quot;Выводить также минимальные КНФ&quot; в настройках (F4) и минимизируйте функцию снова.</source>
        <translation>The NOR basis needs the minimal CNFs: tick &quot;Also show the minimal CNFs&quot; in the settings (F4) and minimise the function again.</translation>
    </message>
    <message>
        <source>Инверсные входы</source>
        <translation>Inverted inputs</translation>
    </message>
    <message>
        <source>Схема</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Аргументы поступают и в прямом, и в инверсном виде: инверторы на входах не нужны.</source>
        <translation>The arguments come both direct and inverted: the inputs need no inverters.</translation>
    </message>
    <message>
        <source>ГОСТ</source>
        <translation>GOST</translation>
    </message>
    <message>
        <source>&amp;Базис:</source>
        <translation>&amp;Basis:</translation>
    </message>
    <message>
        <source>&amp;Обозначения:</source>
        <translation>&amp;Symbols:</translation>
    </message>
    <message>
        <source>Схема появится после минимизации системы, что сейчас в таблице.</source>
        <translation>The circuit appears once the system now in the table is minimised.</translation>
    </message>
    <message>
        <source>Схема появится после минимизации функции, что сейчас в таблице.</source>
        <translation>The circuit appears once the function now in the table is minimised.</translation>
    </message>
    <message>
        <source>Схемы нет: в этом прогоне не получены конъюнктивные формы системы.</source>
        <translation>No circuit: this run gave no conjunctive forms of the system.</translation>
    </message>
</context>
<context>
    <name>bulex::ui::FormulaWindow</name>
    <message>
        <source>Формула функции в именах аргументов таблицы:</source>
        <translation>The function&apos;s formula in the table&apos;s argument names:</translation>
    </message>
    <message>
        <source>Наборы, на которых значение не важно (можно не заполнять):</source>
        <translation>The sets where the value does not matter (may be left empty):</translation>
    </message>
    <message>
        <source>Отрицание: - ! ~ ¬ &apos;   И: • * &amp; ∧ или пробел   ИЛИ: V + | ∨
Исключающее ИЛИ: ^ ⊕   Импликация: -&gt; →   Эквивалентность: = &lt;-&gt; ≡</source>
        <translation>Negation: - ! ~ ¬ &apos;   AND: • * &amp; ∧ or a blank   OR: V + | ∨
Exclusive OR: ^ ⊕   Implication: -&gt; →   Equivalence: = &lt;-&gt; ≡</translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Ввод формулы</source>
        <translation>Formula entry</translation>
    </message>
</context>
<context>
    <name>bulex::ui::HelpWindow</name>
    <message>
        <source>&amp;ОК</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>bulex::ui::KarnaughWindow</name>
    <message>
        <source>Значения функции изменены после минимизации: покрытие не показано.</source>
        <translation>The function&apos;s values have changed since the minimisation: no cover is shown.</translation>
    </message>
    <message>
        <source>Красной рамкой обведены наборы, на которых проверенный ответ отличается от функции.</source>
        <translation>A red frame marks the sets where the checked answer differs from the function.</translation>
    </message>
    <message>
        <source>Карта Карно</source>
        <translation>Karnaugh map</translation>
    </message>
</context>
<context>
    <name>bulex::ui::MainWindow</name>
    <message>
        <source>Функция не сохранена</source>
        <translation>The function was not saved</translation>
    </message>
    <message>
        <source>%1: не удалось записать файл<byte value="xd"/>
%2<byte value="xd"/>
%3</source>
        <translation>%1: could not write the file<byte value="xd"/>
%2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>Процесс вычислений ещё не получен: сначала минимизируйте функцию.</source>
        <translation>There is no process of computation yet: minimise the function first.</translation>
    </message>
    <message>
        <source>Процесс не экспортирован</source>
        <translation>The process was not exported</translation>
    </message>
    <message>
        <source>Функция не экспортирована</source>
        <translation>The function was not exported</translation>
    </message>
    <message>
        <source>Программа минимизации переключательных функций по методу Квайна. Выберите количество аргументов, тип их представления, введите в списке значения функции на определенных наборах и нажмите кнопку &quot;Минимизировать&quot;.</source>
        <translation>A program that minimises switching functions by Quine&apos;s method. Choose the number of arguments and their naming, enter the function&apos;s values on the sets in the list and press the button &quot;Minimise&quot;.</translation>
    </message>
    <message>
        <source>Тип представления аргументов</source>
        <translation>Naming of the arguments</translation>
    </message>
    <message>
        <source>другой...</source>
        <translation>other...</translation>
    </message>
    <message>
        <source>Минимизировать
отрицание функции</source>
        <translation>Minimise the
negation</translation>
    </message>
    <message>
        <source>&amp;Минимизировать</source>
        <translation>&amp;Minimise</translation>
    </message>
    <message>
        <source>Показать п&amp;роцесс
вычислений...</source>
        <translation>Show the
&amp;process...</translation>
    </message>
    <message>
        <source>&amp;Настройки...</source>
        <translation>&amp;Settings...</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>О&amp;чистить поле
результатов</source>
        <translation>C&amp;lear the
results</translation>
    </message>
    <message>
        <source>&amp;Применить</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Открыть...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Сохранить...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>Импорт PLA...</source>
        <translation>Import PLA...</translation>
    </message>
    <message>
        <source>Экспорт PLA...</source>
        <translation>Export PLA...</translation>
    </message>
    <message>
        <source>&amp;Экспорт процесса...</source>
        <translation>&amp;Export the process...</translation>
    </message>
    <message>
        <source>&amp;Сервис</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Показать п&amp;роцесс вычислений...</source>
        <translation>Show the &amp;process...</translation>
    </message>
    <message>
        <source>&amp;Карта Карно...</source>
        <translation>&amp;Karnaugh map...</translation>
    </message>
    <message>
        <source>&amp;Схема...</source>
        <translation>&amp;Circuit...</translation>
    </message>
    <message>
        <source>Система &amp;функций...</source>
        <translation>System of &amp;functions...</translation>
    </message>
    <message>
        <source>О&amp;чистить поле результатов</source>
        <translation>C&amp;lear the results</translation>
    </message>
    <message>
        <source>&amp;Заполнить значения функции</source>
        <translation>F&amp;ill the function&apos;s values</translation>
    </message>
    <message>
        <source>Все &amp;нули</source>
        <translation>All &amp;zeros</translation>
    </message>
    <message>
        <source>Все &amp;единицы</source>
        <translation>All &amp;ones</translation>
    </message>
    <message>
        <source>&amp;Случайные числа</source>
        <translation>&amp;Random values</translation>
    </message>
    <message>
        <source>&amp;Ввести формулу...</source>
        <translation>&amp;Enter a formula...</translation>
    </message>
    <message>
        <source>&amp;Проверить ответ...</source>
        <translation>Check an &amp;answer...</translation>
    </message>
    <message>
        <source>Справ&amp;ка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Помощь...</source>
        <translation>&amp;Help...</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Выбор языка не сохранён: не удалось записать файл<byte value="xd"/>
%1</source>
        <translation>The language chosen was not saved: could not write the file<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>bulex::ui::ManualWindow</name>
    <message>
        <source>&amp;Руководство...</source>
        <translation>&amp;Manual...</translation>
    </message>
    <message>
        <source>Руководство</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>&amp;Содержание</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Назад</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Вперёд</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>Н&amp;айти:</source>
        <translation>F&amp;ind:</translation>
    </message>
    <message>
        <source>&amp;Далее</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Не найдено.</source>
        <translation>Not found.</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>bulex::ui::NamesWindow</name>
    <message>
        <source>Введите через пробел имена аргументов. Всего имен должно быть не больше восьми, каждое из одной или двух букв(цифр).</source>
        <translation>Enter the arguments&apos; names separated by spaces: eight names at most, each of one or two letters (digits).</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Тип представления аргументов</source>
        <translation>Naming of the arguments</translation>
    </message>
</context>
<context>
    <name>bulex::ui::OptionsWindow</name>
    <message>
        <source>Вывод результатов склеивания</source>
        <translation>Gluing output</translation>
    </message>
    <message>
        <source>Сокращенный</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Полный</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>При выборе опции &quot;полный&quot; в форме &quot;процесс вычислений&quot; отображаются все термы N-ых рангов, полученные при склеивании. В случае &quot;сокращенного&quot; вывода результатов одинаковые термы N-го ранга удаляются, остается только один. При таком выборе склеивание происходит значительно быстрее.</source>
        <translation>With the &quot;full&quot; option the &quot;process of computation&quot; window shows every term of each rank N that the gluing gives. With the &quot;short&quot; output the identical terms of a rank N are removed, leaving only one. With that choice the gluing is much faster.</translation>
    </message>
    <message>
        <source>Выводить также минимальные КНФ</source>
        <translation>Also show the minimal CNFs</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>как в системе</source>
        <translation>as in the system</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске.</source>
        <translation>The language changes at the next start.</translation>
    </message>
</context>
<context>
    <name>bulex::ui::ProcessWindow</name>
    <message>
        <source>Процесс вычислений</source>
        <translation>Process of computation</translation>
    </message>
    <message>
        <source>Склеивание:</source>
        <translation>Gluing:</translation>
    </message>
    <message>
        <source>Таблица покрытий:</source>
        <translation>Cover table:</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>bulex::ui::SystemStages</name>
    <message>
        <source>Зачёркнуты поглощённые конъюнкции: их покрывает большая конъюнкция, общая для тех же выходов.</source>
        <translation>Struck through: the absorbed terms, covered by a larger term shared by the same outputs.</translation>
    </message>
    <message>
        <source>Склеивание</source>
        <translation>Gluing</translation>
    </message>
    <message>
        <source>Зелёным — ядро, жёлтым — остальные конъюнкции покрытия; жёлтое «V» — выход берёт конъюнкцию в свою форму.</source>
        <translation>Green: the core; yellow: the cover&apos;s other terms; a yellow &apos;V&apos;: the output takes the term into its form.</translation>
    </message>
    <message>
        <source>Импликанты</source>
        <translation>Implicants</translation>
    </message>
    <message>
        <source>Зелёный столбец — ядро, зелёная клетка — строка, которую покрывает только оно; жёлтый столбец — остальные конъюнкции покрытия, жёлтая клетка — выход берёт конъюнкцию в свою форму.</source>
        <translation>A green column: the core; a green cell: a row only the core covers; a yellow column: the cover&apos;s other terms; a yellow cell: the output takes the term into its form.</translation>
    </message>
    <message>
        <source>Таблица покрытий</source>
        <translation>Cover table</translation>
    </message>
</context>
<context>
    <name>bulex::ui::SystemTableModel</name>
    <message>
        <source>Имя выхода не задано.</source>
        <translation>The output has no name.</translation>
    </message>
    <message>
        <source>Имя выхода «%1» содержит пробел: имя пишется одним словом.</source>
        <translation>The output name &apos;%1&apos; holds a blank: a name is written as one word.</translation>
    </message>
    <message>
        <source>Имя «%1» уже носит выход %2: у каждого выхода имя своё.</source>
        <translation>Output %2 already bears the name &apos;%1&apos;: each output has a name of its own.</translation>
    </message>
</context>
<context>
    <name>bulex::ui::SystemWindow</name>
    <message>
        <source>Система функций</source>
        <translation>System of functions</translation>
    </message>
    <message>
        <source>&amp;Имя выхода:</source>
        <translation>Output &amp;name:</translation>
    </message>
    <message>
        <source>Добавить выход</source>
        <translation>Add output</translation>
    </message>
    <message>
        <source>Удалить выход</source>
        <translation>Remove output</translation>
    </message>
    <message>
        <source>&amp;Минимизировать</source>
        <translation>&amp;Minimise</translation>
    </message>
    <message>
        <source>&amp;Схема...</source>
        <translation>&amp;Circuit...</translation>
    </message>
    <message>
        <source>Критерий минимизации</source>
        <translation>Minimisation criterion</translation>
    </message>
    <message>
        <source>цена схемы</source>
        <translation>circuit price</translation>
    </message>
    <message>
        <source>число конъюнкций</source>
        <translation>number of terms</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Импорт PLA...</source>
        <translation>Import PLA...</translation>
    </message>
    <message>
        <source>Экспорт PLA...</source>
        <translation>Export PLA...</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Сервис</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Заполнить значения выхода</source>
        <translation>&amp;Fill the output&apos;s values</translation>
    </message>
    <message>
        <source>Все &amp;нули</source>
        <translation>All &amp;zeros</translation>
    </message>
    <message>
        <source>Все &amp;единицы</source>
        <translation>All &amp;ones</translation>
    </message>
    <message>
        <source>&amp;Случайные числа</source>
        <translation>&amp;Random values</translation>
    </message>
    <message>
        <source>&amp;Добавить выход</source>
        <translation>&amp;Add output</translation>
    </message>
    <message>
        <source>&amp;Удалить выход</source>
        <translation>&amp;Remove output</translation>
    </message>
    <message>
        <source>Система не экспортирована: не удалось записать файл</source>
        <translation>The system is not exported: the file could not be written</translation>
    </message>
    <message>
        <source>Схема системы</source>
        <translation>System circuit</translation>
    </message>
</context>
</TS>
