/*
 * Pins the Russian text that ErrorReason gives for errno values. The table holds known codes with
 * their exact sentences, then 0 and -1 with a fallback that quotes the number; a last test takes
 * the same fallback with a code whose number comes from the platform.
 */
#include "common/error_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "test_case_name.h"

namespace bulex {
namespace {

struct ReasonCase {
    const char* label;
    int error;
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it the
// struct would be shown as raw bytes, pointer values included.
void PrintTo(const ReasonCase& c, std::ostream* os) {
    *os << c.label;
}

class ErrorReasonTest : public testing::TestWithParam<ReasonCase> {};

TEST_P(ErrorReasonTest, GivesTheReasonInRussian) {
    EXPECT_EQ(ErrorReason(GetParam().error), GetParam().reason);
}

// The last two rows have no sentence of their own; the number is quoted with its sign, so -1 ends
// the text in "-1".
INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorReasonTest,
    testing::Values(ReasonCase{"NoSuchFile", ENOENT, "Нет такого файла или каталога"},
                    ReasonCase{"PermissionDenied", EACCES, "Отказано в доступе"},
                    ReasonCase{"NotPermitted", EPERM, "Операция не позволена"},
                    ReasonCase{"IsADirectory", EISDIR, "Это каталог"},
                    ReasonCase{"NotADirectory", ENOTDIR, "Это не каталог"},
                    ReasonCase{"NoSpace", ENOSPC, "На устройстве не осталось свободного места"},
                    ReasonCase{"ReadOnly", EROFS, "Файловая система доступна только для чтения"},
                    ReasonCase{"FileExists", EEXIST, "Файл уже существует"},
                    ReasonCase{"TooManyOpen", EMFILE, "Слишком много открытых файлов"},
                    ReasonCase{"TooManyOpenInSystem", ENFILE,
                               "Слишком много открытых файлов в системе"},
                    ReasonCase{"NameTooLong", ENAMETOOLONG, "Слишком длинное имя файла"},
                    ReasonCase{"InputOutput", EIO, "Ошибка ввода-вывода"},
                    ReasonCase{"NoError", 0, "Системная ошибка с кодом 0"},
                    ReasonCase{"Negative", -1, "Системная ошибка с кодом -1"}),
    test::ByLabel());

// The number is the system's own, whatever it is on this platform.
TEST(ErrorReasonFallbackTest, NamesAnUnknownCodeByItsNumber) {
    // Holds only while ErrorReason has no sentence for EOPNOTSUPP; once it gets one, another code
    // must stand here.
    EXPECT_EQ(ErrorReason(EOPNOTSUPP), "Системная ошибка с кодом " + std::to_string(EOPNOTSUPP));
}

}  // namespace
}  // namespace bulex
