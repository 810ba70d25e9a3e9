#include "pla_reader.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <map>
#include <utility>

#include "pla_messages.h"
#include "text_encoding.h"

namespace bulex {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// 2^8 = 256 bits, enough for the largest function; one of n inputs uses only the low 2^n.
constexpr std::size_t kMaxSets = std::size_t{1} << kMaxPlaInputs;

using SetBits = std::bitset<kMaxSets>;

// Thrown inside the reader and caught once, by ReadPla.
struct Refusal {
    PlaError error;
};

// Being noreturn, it lets callers dereference an optional right after the check that refuses an
// empty one.
[[noreturn]] void Refuse(PlaError error) {
    throw Refusal{std::move(error)};
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Control characters other than tab do not occur in text a person wrote.
bool HasControlCharacter(std::string_view line) {
    return std::any_of(line.begin(), line.end(), [](char c) {
        // Where char is signed, the bytes of Cyrillic letters are negative and would pass for
        // control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
}

// Signs and blanks are not digits, so "-1", "+8" and "8 x" all fail, as does an empty text.
bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Decimal digits as a number, or nullopt past `max`.
std::optional<long long> NumberUpTo(std::string_view digits, long long max) {
    // Stopping at the first value past `max` keeps a long row of digits from overflowing. Leading
    // zeros are accepted: "008" gives 8.
    long long number = 0;
    for (const char c : digits) {
        number = number * 10 + (c - '0');
        if (number > max)
            return std::nullopt;
    }
    return number;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The tokens are views into `text` and live no longer than it does.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsBlank(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsBlank(text[end]))
            ++end;
        tokens.push_back(text.substr(at, end - at));
        at = end;
    }
    return tokens;
}

// The lines of `text` without their ends: LF, CR LF or CR. A last line end adds no line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n' && text[at] != '\r')
            continue;
        // Empty lines are kept, so that the position in the result matches the line number:
        // "a\n\nb" gives "a", "" and "b".
        lines.push_back(text.substr(start, at - start));
        // Skipping the LF of a CR LF keeps the pair from counting as two lines.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// The bytes of the UTF-8 character that `text` (valid UTF-8) starts with.
std::size_t CharacterLength(std::string_view text) {
    // The lead byte alone tells the length: "Ж" starts with 0xD0, which is below 0xE0, so it takes
    // 2 bytes.
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size());
}

std::string Decoded(std::string_view bytes) {
    // One encoding is chosen for the whole file; the lines are searched only after that fails, to
    // find a number for the message.
    if (std::optional<std::string> text = DecodeUtf8OrWindows1251(bytes))
        return std::move(*text);
    // A line of its own that is not UTF-8 holds a byte Windows-1251 leaves undefined.
    int number = 0;
    for (const std::string_view line : Lines(bytes)) {
        ++number;
        if (!IsValidUtf8(line))
            Refuse(UnknownEncoding(number));
    }
    Refuse(UnknownEncoding(1));
}

// Where the symbols of each kind put a cube's sets.
struct PlaType {
    // The defaults spell type fd, which a file without ".type" gets.
    bool on = true;    // 1: ON-set
    bool dc = true;    // -: don't care
    bool off = false;  // 0: OFF-set

    // The value of a set no cube places.
    char Unplaced() const {
        // Types with both sets give '-', type f and fd give '0', and r and dr give '1'.
        if (on && off)
            return '-';
        return on ? '0' : '1';
    }
};

std::optional<PlaType> TypeNamed(std::string_view name) {
    // The flags follow the field order on, dc, off, so reordering the fields of PlaType would
    // change what each type means.
    static const std::map<std::string_view, PlaType> kTypes = {
        {"f", {true, false, false}}, {"fd", {true, true, false}}, {"fr", {true, false, true}},
        {"fdr", {true, true, true}}, {"r", {false, false, true}}, {"dr", {false, true, true}}};
    const auto found = kTypes.find(name);
    if (found == kTypes.end())
        return std::nullopt;
    return found->second;
}

// The high bit comes first, as input 1 does in a cube: set 5 of 4 inputs is "0101".
std::string SetDigits(int set, int n) {
    std::string digits;
    for (int bit = n - 1; bit >= 0; --bit)
        digits += ((set >> bit) & 1) != 0 ? '1' : '0';
    return digits;
}

// Blanks, tabs and "|" may stand between any two positions of a cube.
bool IsCubeSeparator(char c) {
    return IsBlank(c) || c == '|';
}

// What an output's symbol says: '1', '0', '-' or '~'; 4, 2 and 3 stand for 1, - and ~.
std::optional<char> OutputMeaning(char c) {
    switch (c) {
        case '0':
        case '1':
        case '-':
        case '~':
            return c;
        case '4':
            return '1';
        case '2':
            return '-';
        case '3':
            return '~';
        default:
            return std::nullopt;
    }
}

bool IsInputSymbol(char c) {
    return c == '0' || c == '1' || c == '-' || c == '2';
}

struct Cube {
    // Bit s is on when input set s matches the cube.
    SetBits sets;
    std::string outputs;  // per output '1', '0', '-' or '~'
    int line = 0;
};

// The cube of n inputs and o outputs that `text` writes; a "#" after its last position begins
// a comment.
Cube ParsedCube(std::string_view text, int n, int o, int line) {
    std::uint8_t mask = 0;
    std::uint8_t value = 0;
    Cube cube;
    cube.line = line;
    int position = 0;  // symbols read
    for (std::size_t at = 0; at < text.size();) {
        if (IsCubeSeparator(text[at])) {
            ++at;
            continue;
        }
        if (text[at] == '#' && position >= n + o)
            break;
        const std::string_view symbol = text.substr(at, CharacterLength(text.substr(at)));
        at += symbol.size();
        const char c = symbol.size() == 1 ? symbol.front() : '\0';
        if (position < n) {
            const auto bit = static_cast<std::uint8_t>(1u << (n - 1 - position));
            if (!IsInputSymbol(c))
                Refuse(BadInputSymbol(symbol, position + 1, line));
            if (c == '0' || c == '1')
                mask |= bit;
            if (c == '1')
                value |= bit;
        } else if (position < n + o) {
            const std::optional<char> meaning = OutputMeaning(c);
            if (!meaning)
                Refuse(BadOutputSymbol(symbol, position - n + 1, line));
            cube.outputs += *meaning;
        }
        ++position;
    }
    if (position != n + o)
        Refuse(CubeLengthMismatch(static_cast<std::size_t>(position), n, o, line));
    for (int set = 0; set < (1 << n); ++set) {
        if ((set & mask) == value)
            cube.sets.set(static_cast<std::size_t>(set));
    }
    return cube;
}

// The present and next state of a line written as a state machine's transition: n inputs, two
// state names, o outputs, a name being more than cube symbols; nullopt for any other line.
std::optional<std::pair<std::string_view, std::string_view>> TransitionStates(std::string_view text,
                                                                              int n, int o) {
    const std::vector<std::string_view> tokens = Tokens(text);
    const auto plane = [](std::string_view token, int length, auto isSymbol) {
        return static_cast<int>(token.size()) == length &&
               std::all_of(token.begin(), token.end(), isSymbol);
    };
    const auto isOutputSymbol = [](char c) { return OutputMeaning(c).has_value(); };
    const auto isName = [&](std::string_view token) {
        return !std::all_of(token.begin(), token.end(),
                            [&](char c) { return IsInputSymbol(c) || isOutputSymbol(c); });
    };
    if (tokens.size() != 4 || !plane(tokens[0], n, IsInputSymbol) ||
        !plane(tokens[3], o, isOutputSymbol) || !(isName(tokens[1]) || isName(tokens[2])))
        return std::nullopt;
    return std::pair{tokens[1], tokens[2]};
}

// The sets of each output that the cubes placed so far.
struct OutputSets {
    // `on` and `off` never share a set, because Place refuses that; `dc` may overlap either.
    SetBits on;
    SetBits off;
    SetBits dc;
};

// Reads the file line by line, then builds the outputs' value columns.
class Reader {
public:
    // False once the end keyword is read.
    bool Read(std::string_view text, int line);
    PlaFunction Finish(int lastLine) const;

private:
    void Keyword(std::string_view keyword, std::string_view rest, int line);
    void Count(std::optional<int>& count, std::string_view keyword, std::string_view rest, int line,
               int max) const;
    std::vector<std::string> Names(std::string_view keyword, std::string_view rest, int line,
                                   const std::optional<int>& count, std::string_view countKeyword);
    void ReadCube(std::string_view text, int line);
    void Place(const Cube& cube, int output, OutputSets& sets) const;
    int LineGiving(int output, char symbol, int set) const;
    std::string Column(const OutputSets& sets) const;

    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, int, std::less<>> firstLines_;  // keyword -> where it stood
    std::optional<int> inputs_;
    std::optional<int> outputs_;
    std::vector<std::string> inputNames_;
    std::vector<std::string> outputNames_;
    PlaType type_;
    // Kept as text until Finish, when the number of cubes is known.
    std::string declaredCubes_;  // .p as written; empty without it
    int declaredCubesLine_ = 0;
    std::vector<Cube> cubes_;
};

bool Reader::Read(std::string_view text, int line) {
    // Checked before comments are skipped, so a control character in a comment is refused too.
    // Lines after the end keyword never get here.
    if (HasControlCharacter(text))
        Refuse(ControlCharacter(line));
    text = Trimmed(text);
    // "#" opens a comment only as the first character after blanks; after a cube's symbols it
    // counts as one more symbol and the line is refused.
    if (text.empty() || text.front() == '#')
        return true;
    if (text.front() != '.') {
        ReadCube(text, line);
        return true;
    }
    // Without a blank the search returns npos, which min turns into the line's length, leaving an
    // empty rest.
    const std::size_t keywordEnd = std::min(text.find_first_of(" \t"), text.size());
    const std::string_view keyword = text.substr(0, keywordEnd);
    if (keyword == ".e" || keyword == ".end")
        return false;
    Keyword(keyword, Trimmed(text.substr(keywordEnd)), line);
    return true;
}

// Whether `keyword` is one of `keywords`.
template <std::size_t N>
bool IsOneOf(std::string_view keyword, const std::string_view (&keywords)[N]) {
    return std::find(std::begin(keywords), std::end(keywords), keyword) != std::end(keywords);
}

void Reader::Keyword(std::string_view keyword, std::string_view rest, int line) {
    static const std::string_view kKnown[] = {".i", ".o", ".ilb", ".ob", ".p", ".type"};
    static const std::string_view kMultipleValued[] = {".mv", ".symbolic", ".symbolic-output",
                                                       ".label"};
    // Of espresso's state machines and of KISS2 files: the states and the reset state.
    static const std::string_view kStateMachine[] = {".kiss", ".s", ".r"};
    if (IsOneOf(keyword, kMultipleValued))
        Refuse(MultipleValuedKeyword(keyword, line));
    if (IsOneOf(keyword, kStateMachine))
        Refuse(StateMachineKeyword(keyword, line));
    if (!IsOneOf(keyword, kKnown))
        Refuse(UnknownKeyword(keyword, line));
    if (const auto first = firstLines_.find(keyword); first != firstLines_.end())
        Refuse(RepeatedKeyword(keyword, line, first->second));
    firstLines_.emplace(keyword, line);

    if (keyword == ".i") {
        Count(inputs_, keyword, rest, line, kMaxPlaInputs);
    } else if (keyword == ".o") {
        Count(outputs_, keyword, rest, line, kMaxPlaOutputs);
    } else if (keyword == ".ilb") {
        inputNames_ = Names(keyword, rest, line, inputs_, ".i");
    } else if (keyword == ".ob") {
        outputNames_ = Names(keyword, rest, line, outputs_, ".o");
    } else if (keyword == ".p") {
        if (!IsDigits(rest))
            Refuse(NumberExpected(keyword, rest, line));
        declaredCubes_ = rest;
        declaredCubesLine_ = line;
    } else {
        if (!cubes_.empty())
            Refuse(TypeAfterCubes(line));
        const std::optional<PlaType> type = TypeNamed(rest);
        if (!type)
            Refuse(UnknownType(rest, line));
        type_ = *type;
    }
}

void Reader::Count(std::optional<int>& count, std::string_view keyword, std::string_view rest,
                   int line, int max) const {
    if (!IsDigits(rest))
        Refuse(NumberExpected(keyword, rest, line));
    const std::optional<long long> number = NumberUpTo(rest, max);
    // A count past `max` arrives as nullopt and "0" as a number below 1; both are reported as out
    // of range.
    if (!number || *number < 1) {
        Refuse(keyword == ".i" ? InputCountOutOfRange(rest, max, line)
                               : OutputCountOutOfRange(rest, max, line));
    }
    count = static_cast<int>(*number);
}

std::vector<std::string> Reader::Names(std::string_view keyword, std::string_view rest, int line,
                                       const std::optional<int>& count,
                                       std::string_view countKeyword) {
    if (!count)
        Refuse(CountMissingBefore(keyword, countKeyword, line));
    const std::vector<std::string_view> tokens = Tokens(rest);
    if (static_cast<int>(tokens.size()) != *count)
        Refuse(NameCountMismatch(keyword, tokens.size(), *count, line));
    // Copies the tokens, since the text they point into is gone once ReadFunction returns.
    return {tokens.begin(), tokens.end()};
}

void Reader::ReadCube(std::string_view text, int line) {
    if (!inputs_)
        Refuse(CountMissingBefore({}, ".i", line));
    if (!outputs_)
        Refuse(CountMissingBefore({}, ".o", line));
    try {
        cubes_.push_back(ParsedCube(text, *inputs_, *outputs_, line));
    } catch (const Refusal&) {
        // A state machine's line reads as no cube: say what it is instead of what is wrong.
        if (const auto states = TransitionStates(text, *inputs_, *outputs_))
            Refuse(StateTransition(states->first, states->second, line));
        throw;
    }
}

PlaFunction Reader::Finish(int lastLine) const {
    if (!inputs_)
        Refuse(KeywordMissing(".i", lastLine));
    if (!outputs_)
        Refuse(KeywordMissing(".o", lastLine));
    if (!declaredCubes_.empty()) {
        // Cubes cannot outnumber the bytes of the file, so a number past this limit is wrong
        // anyway; its nullopt compares unequal to the cube count.
        const std::optional<long long> declared = NumberUpTo(declaredCubes_, kMaxPlaFileBytes);
        if (declared != static_cast<long long>(cubes_.size()))
            Refuse(ProductCountMismatch(declaredCubes_, cubes_.size(), declaredCubesLine_));
    }
    std::vector<OutputSets> sets(static_cast<std::size_t>(*outputs_));
    // Cube by cube, so that a contradiction is reported at the first line that makes one.
    for (const Cube& cube : cubes_) {
        for (int output = 0; output < *outputs_; ++output)
            Place(cube, output, sets[static_cast<std::size_t>(output)]);
    }
    PlaFunction function;
    function.n = *inputs_;
    function.inputNames = inputNames_;
    function.outputNames = outputNames_;
    for (const OutputSets& output : sets)
        function.outputs.push_back(Column(output));
    return function;
}

void Reader::Place(const Cube& cube, int output, OutputSets& sets) const {
    const char symbol = cube.outputs[static_cast<std::size_t>(output)];
    const bool on = symbol == '1' && type_.on;
    const bool off = symbol == '0' && type_.off;
    // Don't-care sets are added without a clash check, because they may overlap the other two.
    if (symbol == '-' && type_.dc)
        sets.dc |= cube.sets;
    // Reached with '~', with '-', and with a symbol the type gives no meaning, such as '0' under
    // fd.
    if (!on && !off)
        return;
    const SetBits clash = cube.sets & (on ? sets.off : sets.on);
    if (clash.any()) {
        // The lowest clashing set is reported; the loop ends because `clash` has at least one bit.
        int set = 0;
        while (!clash.test(static_cast<std::size_t>(set)))
            ++set;
        // A clash means an earlier cube gave this set the opposite symbol, so LineGiving finds its
        // line.
        Refuse(ContradictoryValues(set, SetDigits(set, *inputs_), output + 1, symbol, cube.line,
                                   LineGiving(output, on ? '0' : '1', set)));
    }
    (on ? sets.on : sets.off) |= cube.sets;
}

// The first cube's line that gives `output` the value `symbol` on `set`.
int Reader::LineGiving(int output, char symbol, int set) const {
    for (const Cube& cube : cubes_) {
        if (cube.outputs[static_cast<std::size_t>(output)] == symbol &&
            cube.sets.test(static_cast<std::size_t>(set)))
            return cube.line;
    }
    // Place asks only after a clash, so this return is not reached from there.
    return 0;
}

std::string Reader::Column(const OutputSets& sets) const {
    std::string values;
    for (std::size_t set = 0; set < (std::size_t{1} << *inputs_); ++set) {
        // Testing `dc` first makes a don't-care win. Under fd with 2 inputs, the cubes "1- 1" and
        // "11 -" give the column "001-".
        if (sets.dc.test(set))
            values += '-';
        else if (sets.on.test(set))
            values += '1';
        else if (sets.off.test(set))
            values += '0';
        else
            values += type_.Unplaced();
    }
    return values;
}

PlaFunction ReadFunction(std::string_view bytes) {
    if (bytes.size() > kMaxPlaFileBytes)
        Refuse(FileTooLarge(kMaxPlaFileBytes));
    // Left in place, the mark would hide the first line's "." or "#" and the line would be read as
    // a cube.
    if (bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    // The lines are views into `text`, so it has to outlive the loop; the Reader copies what it
    // keeps.
    const std::string text = Decoded(bytes);
    Reader reader;
    int line = 0;
    for (const std::string_view lineText : Lines(text)) {
        ++line;
        if (!reader.Read(lineText, line))
            break;
    }
    return reader.Finish(std::max(line, 1));
}

}  // namespace

std::optional<std::string> ReadPlaBytes(std::istream& in) {
    std::string bytes(kMaxPlaFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return std::nullopt;
    // A file shorter than the buffer sets failbit but not badbit, and gcount tells how much of the
    // buffer was filled.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

PlaReadResult ReadPla(std::string_view bytes) {
    try {
        return {ReadFunction(bytes), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.error};
    }
}

}  // namespace bulex
