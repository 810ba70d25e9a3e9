#include "cli_options.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli_failure.h"
#include "command_line_parser.h"
#include "i18n/translation.h"

namespace bulex::cli {
namespace {

// The help's text after its first line.
std::string Description() {
    return BULEX_TR(
        "CliHelp",
        "Минимизирует булеву функцию от 1 до 8 аргументов методом Квайна и выводит её\n"
        "минимальные дизъюнктивные нормальные формы и их сложность.\n"
        "\n"
        "Функция берётся из первой строки файла функции (FILE или - для стандартного ввода),\n"
        "из файла PLA (FILE с окончанием .pla или любой FILE с --pla; его метки именуют\n"
        "аргументы), из --values — столбца значений из 2^n символов 0, 1 или -, начиная с\n"
        "набора 0, — или из --formula над именами аргументов: -a !a ~a ¬a a' — отрицание,\n"
        "a•b a*b a&b a∧b a b (и ab, когда каждое имя — одна буква) — конъюнкция, aVb a+b\n"
        "a|b a∨b — дизъюнкция, a^b a⊕b, a->b a→b, a=b a<->b a≡b, константы 0 и 1\n"
        "и скобки.\n"
        "Нумерованные имена от X1 до X8, а с --letters буквы от a до h задают число\n"
        "аргументов по старшему из использованных.\n"
        "\n"
        "--cnf добавляет минимальные конъюнктивные формы; --check ANSWER выводит после\n"
        "результата, равносилен ли функции ответ ANSWER — формула над теми же именами, —\n"
        "где он с ней расходится и является ли он минимальной дизъюнктивной или\n"
        "конъюнктивной формой.\n"
        "\n"
        "--circuit FILE рисует двухуровневую схему первой минимальной формы в SVG: в базисе\n"
        "and-or-not (И, ИЛИ, НЕ; инверторы общие), nand (И-НЕ — И-НЕ) или nor (ИЛИ-НЕ —\n"
        "ИЛИ-НЕ, по первой минимальной конъюнктивной форме, которую --basis nor добавляет,\n"
        "как --cnf), с её элементами, ценой по Квайну (входы элементов без инверторов)\n"
        "и глубиной под ней.\n"
        "\n"
        "--system минимизирует все выходы файла PLA FILE или столбцы --values V1,V2,...\n"
        "(все одной длины) как одну систему функций с общими термами: форма каждого выхода\n"
        "под его именем, термы, общие для нескольких выходов, и строка с числом термов,\n"
        "букв и ценой и с тем, доказан ли минимум. --cost price (по умолчанию) — цена\n"
        "схемы с общими элементами И: буквы каждого различного терма из двух и более букв\n"
        "по одному разу и число термов каждого выхода, если их несколько (1 для\n"
        "единственного терма из одной буквы); --cost terms берёт наименьшее число термов,\n"
        "затем букв. --write-pla --minimal записывает термы системы файлом PLA с\n"
        "несколькими выходами; --circuit рисует схему системы с одним элементом И на\n"
        "каждый общий терм.\n"
        "\n"
        "Запрошенные файлы записываются вместе с обычным выводом как одно целое: каждый —\n"
        "во временный файл рядом с ним, переименовываемый на место, лишь когда записаны\n"
        "все выводы, так что при сбое все старые файлы остаются как были.\n"
        "\n"
        "Код возврата: 0 — готово; 1 — функция отвергнута (причина в стандартном потоке\n"
        "ошибок); 2 — ошибка в командной строке, плохой файл, нечитаемые формула или ответ\n"
        "или файл --html, --write-pla или --circuit нельзя записать в указанное место;\n"
        "3 — прогон завершился ошибкой; 4 — вывод не удалось записать (диск полон, канал\n"
        "закрыт, стандартный вывод закрыт при запуске; причина в стандартном потоке ошибок);\n"
        "130 — прервано по Ctrl+C; 143 — завершено сигналом SIGTERM.\n"
        "При любом коде, кроме 0, вывод использовать нельзя: он может быть оборван или пуст.\n"
        "0 означает, что каждый запрошенный файл новый и на месте, 130 и 143 — что каждый\n"
        "старый файл остался как был; лишь SIGKILL во время переименования файлов может\n"
        "оставить старые и новые вперемешку, но никогда — записанный наполовину.");
}

struct Options {
    CommandLineOption help{{"h", "help"}, BULEX_TR("CliHelp", "Показать эту справку.")};
    CommandLineOption version{{"version"}, BULEX_TR("CliHelp", "Показать версию.")};
    CommandLineOption negate{{"negate"}, BULEX_TR("CliHelp", "Минимизировать отрицание функции.")};
    CommandLineOption full{
        {"full"},
        BULEX_TR("CliHelp",
                 "Полный вывод склеивания: терм сохраняется для каждой склеившей его пары.")};
    CommandLineOption log{{"log"},
                          BULEX_TR("CliHelp", "Вывести журнал склеивания перед результатом.")};
    CommandLineOption json{
        {"json"},
        BULEX_TR(
            "CliHelp",
            "Вывести вместо этого один объект JSON с данными прогона, включая журнал склеивания.")};
    CommandLineOption tables{{"tables"},
                             BULEX_TR("CliHelp", "С --json: добавить шесть таблиц процесса.")};
    CommandLineOption letters{{"letters"}, BULEX_TR("CliHelp", "Назвать аргументы a, b, c, ...")};
    CommandLineOption names{{"names"},
                            BULEX_TR("CliHelp",
                                     "Назвать аргументы именами NAMES через одиночные пробелы; их "
                                     "должно быть столько же, сколько аргументов."),
                            "NAMES"};
    CommandLineOption values{
        {"values"}, BULEX_TR("CliHelp", "Значения функции, начиная с набора 0."), "VALUES"};
    CommandLineOption formula{
        {"formula"}, BULEX_TR("CliHelp", "Функция в виде формулы над именами аргументов."), "EXPR"};
    CommandLineOption dontCare{
        {"dont-care"},
        BULEX_TR("CliHelp", "С --formula: значение безразлично там, где EXPR равно 1."),
        "EXPR"};
    CommandLineOption printValues{
        {"print-values"},
        BULEX_TR(
            "CliHelp",
            "Вывести значения функции в том виде, в каком их принимает --values, вместо прогона.")};
    CommandLineOption cnf{
        {"cnf"},
        BULEX_TR("CliHelp",
                 "Минимизировать также отрицание и вывести минимальные конъюнктивные формы.")};
    CommandLineOption check{
        {"check"},
        BULEX_TR("CliHelp",
                 "После результата оценить ANSWER, дизъюнктивную или конъюнктивную форму, "
                 "записанную как для --formula: равносильна ли она функции и минимальна ли."),
        "ANSWER"};
    CommandLineOption maxForms{
        {"max-forms"},
        BULEX_TR("CliHelp",
                 "Перечислить не более M минимальных форм (0 — все; по умолчанию 1000). "
                 "Подсчитываются все, насколько позволяет предел памяти."),
        "M",
        "1000"};
    CommandLineOption memoryLimit{
        {"memory-limit"},
        BULEX_TR("CliHelp",
                 "Разрешить всему прогону не более MIB МиБ памяти (по умолчанию 1024). Сверх этого "
                 "прогон заканчивается сообщением «Недостаточно памяти» или минимальные формы "
                 "перечисляются без их числа."),
        "MIB"};
    CommandLineOption html{{"html"},
                           BULEX_TR("CliHelp",
                                    "Записать также весь процесс одним файлом HTML в FILE; - "
                                    "выводит его вместо обычного вывода."),
                           "FILE"};
    CommandLineOption pla{
        {"pla"}, BULEX_TR("CliHelp", "Читать FILE как файл PLA, каково бы ни было его имя.")};
    CommandLineOption output{
        {"output"},
        BULEX_TR("CliHelp",
                 "Из файла PLA с несколькими выходами минимизировать выход N (начиная с 1)."),
        "N"};
    CommandLineOption writePla{{"write-pla"},
                               BULEX_TR("CliHelp",
                                        "Записать также значения функции файлом PLA из минтермов в "
                                        "PATH; - выводит его вместо обычного вывода."),
                               "PATH"};
    CommandLineOption minimal{
        {"minimal"},
        BULEX_TR("CliHelp", "С --write-pla: записать первую минимальную форму её кубами.")};
    CommandLineOption circuit{{"circuit"},
                              BULEX_TR("CliHelp",
                                       "Нарисовать также схему первой минимальной формы файлом SVG "
                                       "в FILE; - выводит её вместо обычного вывода."),
                              "FILE"};
    CommandLineOption basis{
        {"basis"},
        BULEX_TR("CliHelp", "С --circuit: базис — and-or-not (по умолчанию), nand или nor."),
        "BASIS"};
    CommandLineOption invertedInputs{
        {"inverted-inputs"},
        BULEX_TR("CliHelp",
                 "С --circuit: каждый аргумент подаётся в обеих полярностях, так что ни один вход "
                 "не инвертируется элементом.")};
    CommandLineOption system{{"system"},
                             BULEX_TR("CliHelp",
                                      "Минимизировать все выходы файла PLA FILE или все столбцы "
                                      "--values V1,V2,... как одну систему с общими термами.")};
    CommandLineOption cost{
        {"cost"},
        BULEX_TR("CliHelp",
                 "С --system: наименьшей делается стоимость price (по умолчанию) или terms."),
        "COST"};
    CommandLineOption language{
        {"language"},
        BULEX_TR("CliHelp", "Язык текстов: ru или en (по умолчанию как в системе)."),
        "LANG"};
    CommandLineOption usSymbols{
        {"us-symbols"},
        BULEX_TR("CliHelp", "С --circuit: рисовать элементы в американских обозначениях.")};
};

void AddAll(CommandLineParser& parser, const Options& o) {
    parser.SetDescription(Description());
    for (const CommandLineOption* option :
         {&o.help,      &o.version,     &o.negate,      &o.full,    &o.log,
          &o.json,      &o.tables,      &o.letters,     &o.names,   &o.values,
          &o.formula,   &o.dontCare,    &o.printValues, &o.cnf,     &o.check,
          &o.maxForms,  &o.memoryLimit, &o.html,        &o.pla,     &o.output,
          &o.writePla,  &o.minimal,     &o.circuit,     &o.basis,   &o.invertedInputs,
          &o.usSymbols, &o.system,      &o.cost,        &o.language})
        parser.AddOption(*option);
    parser.AddPositionalArgument(
        "FILE", BULEX_TR("CliHelp", "Файл функции или файл PLA; - читает стандартный ввод."),
        "[FILE]");
}

// Exactly one source of the function.
void CheckInput(const CommandLineParser& parser, const Options& o) {
    const std::size_t files = parser.PositionalArguments().size();
    if (files > 1)
        throw UsageError(BULEX_TR("CliUsage", "можно указать только один FILE"));
    if (parser.IsSet(o.dontCare) && !parser.IsSet(o.formula))
        throw UsageError(BULEX_TR("CliUsage", "--dont-care требует --formula"));
    if (parser.IsSet(o.formula) && (files == 1 || parser.IsSet(o.values)))
        throw UsageError(BULEX_TR("CliUsage", "--formula несовместим с FILE и --values"));
    if (files == 1 && parser.IsSet(o.values))
        throw UsageError(BULEX_TR("CliUsage", "укажите либо FILE, либо --values"));
    if (files == 0 && !parser.IsSet(o.values) && !parser.IsSet(o.formula))
        throw UsageError(BULEX_TR("CliUsage", "укажите FILE, --values или --formula"));
}

// "--name", as the user writes the option.
std::string OptionName(const CommandLineOption& option) {
    return "--" + option.names.front();
}

// A page, a PLA file or a circuit written to "-" takes standard output in place of the usual
// output: one of them at most, and nothing else that would print there.
void CheckStandardOutput(const CommandLineParser& parser, const Options& o) {
    std::vector<std::string> printing;
    for (const CommandLineOption* file : {&o.html, &o.writePla, &o.circuit}) {
        if (parser.IsSet(*file) && parser.Value(*file) == "-")
            printing.push_back(OptionName(*file) + " -");
    }
    if (printing.size() > 1)
        throw UsageError(
            WithArguments(BULEX_TR("CliUsage", "%1 и %2 не могут оба выводить в стандартный вывод"),
                          {printing[0], printing[1]}));
    if (printing.empty())
        return;
    for (const CommandLineOption* other : {&o.json, &o.log, &o.check}) {
        if (parser.IsSet(*other))
            throw UsageError(WithArguments(
                BULEX_TR("CliUsage", "%1 выводит вместо обычного вывода и несовместим с %2"),
                {printing.front(), OptionName(*other)}));
    }
}

// The options that only say how the circuit is drawn.
void CheckCircuitOptions(const CommandLineParser& parser, const Options& o) {
    if (parser.IsSet(o.circuit))
        return;
    for (const CommandLineOption* option : {&o.basis, &o.invertedInputs, &o.usSymbols}) {
        if (parser.IsSet(*option))
            throw UsageError(
                WithArguments(BULEX_TR("CliUsage", "%1 требует --circuit"), {OptionName(*option)}));
    }
}

SystemCost CostOption(const std::string& text) {
    const std::string& key = text;
    if (const std::optional<SystemCost> cost = SystemCostOfKey(key))
        return *cost;
    throw UsageError(
        WithArguments(BULEX_TR("CliUsage", "--cost принимает price или terms, а не «%1»"), {key}));
}

bool NamesAPlaFile(const std::string& file) {
    constexpr std::string_view kSuffix = ".pla";
    return file.size() >= kSuffix.size() &&
           std::equal(kSuffix.begin(), kSuffix.end(), file.end() - kSuffix.size(),
                      [](char suffix, char c) {
                          return suffix == (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
                      });
}

// A system is read from a PLA file or from value columns, and none of the single run's own
// options apply to it.
void CheckSystemOptions(const CommandLineParser& parser, const Options& o) {
    if (!parser.IsSet(o.system)) {
        if (parser.IsSet(o.cost))
            throw UsageError(BULEX_TR("CliUsage", "--cost требует --system"));
        return;
    }
    for (const CommandLineOption* single :
         {&o.negate, &o.full, &o.log, &o.tables, &o.formula, &o.dontCare, &o.printValues, &o.cnf,
          &o.check, &o.output, &o.maxForms}) {
        if (parser.IsSet(*single))
            throw UsageError(WithArguments(BULEX_TR("CliUsage", "--system несовместим с %1"),
                                           {OptionName(*single)}));
    }
    if (!parser.IsSet(o.values) && !parser.IsSet(o.pla) &&
        !(parser.PositionalArguments().size() == 1 &&
          NamesAPlaFile(parser.PositionalArguments().front())))
        throw UsageError(
            BULEX_TR("CliUsage", "--system требует файла PLA FILE или --values V1,V2,..."));
}

void CheckCombinations(const CommandLineParser& parser, const Options& o) {
    if (parser.IsSet(o.letters) && parser.IsSet(o.names))
        throw UsageError(BULEX_TR("CliUsage", "--letters и --names несовместимы"));
    if (parser.IsSet(o.tables) && !parser.IsSet(o.json))
        throw UsageError(BULEX_TR("CliUsage", "--tables требует --json"));
    if (parser.IsSet(o.printValues) &&
        (parser.IsSet(o.json) || parser.IsSet(o.log) || parser.IsSet(o.html) ||
         parser.IsSet(o.minimal) || parser.IsSet(o.cnf) || parser.IsSet(o.check) ||
         parser.IsSet(o.circuit)))
        throw UsageError(BULEX_TR("CliUsage",
                                  "--print-values несовместим с --json, --log, --html, --minimal, "
                                  "--cnf, --check и --circuit"));
    if (parser.IsSet(o.minimal) && !parser.IsSet(o.writePla))
        throw UsageError(BULEX_TR("CliUsage", "--minimal требует --write-pla"));
    if (parser.IsSet(o.pla) && parser.PositionalArguments().empty())
        throw UsageError(BULEX_TR("CliUsage", "--pla требует FILE"));
    CheckStandardOutput(parser, o);
    CheckCircuitOptions(parser, o);
    CheckSystemOptions(parser, o);
    for (const CommandLineOption* single :
         {&o.names, &o.values, &o.formula, &o.dontCare, &o.check, &o.maxForms, &o.memoryLimit,
          &o.html, &o.output, &o.writePla, &o.circuit, &o.basis, &o.cost, &o.language}) {
        if (parser.Values(*single).size() > 1)
            throw UsageError(WithArguments(BULEX_TR("CliUsage", "%1 указан более одного раза"),
                                           {OptionName(*single)}));
    }
    CheckInput(parser, o);
}

// A number as every option takes one: decimal digits alone, where the library's conversions
// would also take a sign and blanks around it.
struct Decimal {
    enum Kind { Number, NotDigits, TooLarge } kind = NotDigits;
    std::size_t value = 0;
};

Decimal ReadDecimal(const std::string& text, std::size_t max) {
    if (text.empty())
        return {};
    std::size_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return {};
        const auto digit = static_cast<std::size_t>(c - '0');
        if (value > (max - digit) / 10)
            return {Decimal::TooLarge};
        value = value * 10 + digit;
    }
    return {Decimal::Number, value};
}

std::size_t MaxForms(const std::string& text) {
    const std::string& digits = text;
    const Decimal count = ReadDecimal(digits, SIZE_MAX);
    if (count.kind == Decimal::TooLarge)
        throw UsageError(
            WithArguments(BULEX_TR("CliUsage", "--max-forms принимает не более %1 форм, а не %2"),
                          {std::to_string(SIZE_MAX), digits}));
    if (count.kind == Decimal::NotDigits)
        throw UsageError(WithArguments(
            BULEX_TR("CliUsage", "--max-forms требует числа форм, 0 — все, а не «%1»"), {digits}));
    return count.value;
}

// The bytes must fit in std::size_t.
std::size_t MemoryLimitMib(const std::string& text) {
    constexpr std::size_t kMaxMib = SIZE_MAX / kBytesPerMib;
    const std::string& digits = text;
    const Decimal mib = ReadDecimal(digits, kMaxMib);
    if (mib.kind == Decimal::TooLarge)
        throw UsageError(
            WithArguments(BULEX_TR("CliUsage", "--memory-limit принимает не более %1 МиБ, а не %2"),
                          {std::to_string(kMaxMib), digits}));
    if (mib.kind == Decimal::NotDigits || mib.value == 0)
        throw UsageError(WithArguments(
            BULEX_TR("CliUsage", "--memory-limit требует положительного числа МиБ, а не «%1»"),
            {digits}));
    return mib.value;
}

// From 1 to 999999: no file has more outputs.
std::size_t OutputNumber(const std::string& text) {
    const std::string& digits = text;
    const Decimal number = ReadDecimal(digits, 999999);
    if (number.kind != Decimal::Number || number.value == 0)
        throw UsageError(WithArguments(
            BULEX_TR("CliUsage", "--output требует номера выхода, начиная с 1, а не «%1»"),
            {digits}));
    return number.value;
}

// A local path from an option that names a file to write.
std::string WritePath(const CommandLineParser& parser, const CommandLineOption& option) {
    std::string path = parser.Value(option);
    if (path.empty())
        throw UsageError(
            WithArguments(BULEX_TR("CliUsage", "%1 требует имени файла"), {OptionName(option)}));
    return path;
}

Basis BasisOption(const std::string& text) {
    const std::string& key = text;
    if (const std::optional<Basis> basis = BasisOfKey(key))
        return *basis;
    throw UsageError(WithArguments(
        BULEX_TR("CliUsage", "--basis принимает and-or-not, nand или nor, а не «%1»"), {key}));
}

CircuitChoice CircuitChoiceOf(const CommandLineParser& parser, const Options& o) {
    CircuitChoice choice;
    if (parser.IsSet(o.basis))
        choice.basis = BasisOption(parser.Value(o.basis));
    choice.netlist.invertedInputs = parser.IsSet(o.invertedInputs);
    choice.symbols = parser.IsSet(o.usSymbols) ? GateSymbols::Distinctive : GateSymbols::Gost;
    return choice;
}

CliOptions Collect(const CommandLineParser& parser, const Options& o) {
    CliOptions options;
    options.negate = parser.IsSet(o.negate);
    options.fullGluing = parser.IsSet(o.full);
    options.log = parser.IsSet(o.log);
    options.json = parser.IsSet(o.json);
    options.tables = parser.IsSet(o.tables);
    options.maxForms = MaxForms(parser.Value(o.maxForms));
    if (parser.IsSet(o.memoryLimit))
        options.memoryLimitMib = MemoryLimitMib(parser.Value(o.memoryLimit));
    if (parser.IsSet(o.letters))
        options.naming = NamingChoice::Letters;
    if (parser.IsSet(o.names)) {
        options.naming = NamingChoice::Typed;
        options.namesText = parser.Value(o.names);
    }
    if (parser.IsSet(o.values))
        options.values = parser.Value(o.values);
    if (parser.IsSet(o.formula))
        options.formula = parser.Value(o.formula);
    if (parser.IsSet(o.dontCare))
        options.dontCare = parser.Value(o.dontCare);
    options.printValues = parser.IsSet(o.printValues);
    options.cnf = parser.IsSet(o.cnf);
    if (parser.IsSet(o.check))
        options.check = parser.Value(o.check);
    if (parser.IsSet(o.html))
        options.html = WritePath(parser, o.html);
    if (parser.IsSet(o.writePla))
        options.writePla = WritePath(parser, o.writePla);
    options.minimal = parser.IsSet(o.minimal);
    if (parser.IsSet(o.circuit))
        options.circuit = WritePath(parser, o.circuit);
    options.circuitChoice = CircuitChoiceOf(parser, o);
    options.system = parser.IsSet(o.system);
    if (parser.IsSet(o.cost))
        options.cost = CostOption(parser.Value(o.cost));
    if (!parser.PositionalArguments().empty()) {
        const std::string& file = parser.PositionalArguments().front();
        options.file = file;
        options.pla = parser.IsSet(o.pla) || NamesAPlaFile(file);
    }
    if (parser.IsSet(o.output)) {
        if (!options.pla)
            throw UsageError(BULEX_TR("CliUsage", "--output требует файла PLA"));
        options.output = OutputNumber(parser.Value(o.output));
    }
    return options;
}

}  // namespace

std::optional<Language> LanguageOption(const std::vector<std::string>& arguments) {
    CommandLineParser parser;
    const Options o;
    AddAll(parser, o);
    // Whatever else is wrong is told by the parse that follows, in the language found here.
    parser.Parse(arguments);
    if (!parser.IsSet(o.language))
        return std::nullopt;
    const std::string key = parser.Value(o.language);
    if (const std::optional<Language> language = LanguageOfKey(key))
        return language;
    throw UsageError(
        WithArguments(BULEX_TR("CliUsage", "--language принимает ru или en, а не «%1»"), {key}));
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineParser parser;
    const Options o;
    AddAll(parser, o);
    if (!parser.Parse(arguments))
        throw UsageError(parser.ErrorText());

    CommandLine commandLine;
    if (parser.IsSet(o.help)) {
        commandLine.action = CliAction::Help;
        commandLine.helpText = parser.HelpText();
        return commandLine;
    }
    if (parser.IsSet(o.version)) {
        commandLine.action = CliAction::Version;
        return commandLine;
    }
    CheckCombinations(parser, o);
    commandLine.options = Collect(parser, o);
    return commandLine;
}

}  // namespace bulex::cli
