#include "error_reason.h"

#include <array>
#include <system_error>
#include <utility>

namespace bulex {
namespace {

// The system's own texts are English wherever the locale is; the program speaks Russian.
constexpr std::array<std::pair<std::errc, const char*>, 12> kReasons = {{
    {std::errc::no_such_file_or_directory, "Нет такого файла или каталога"},
    {std::errc::permission_denied, "Отказано в доступе"},
    {std::errc::operation_not_permitted, "Операция не позволена"},
    {std::errc::is_a_directory, "Это каталог"},
    {std::errc::not_a_directory, "Это не каталог"},
    {std::errc::no_space_on_device, "На устройстве не осталось свободного места"},
    {std::errc::read_only_file_system, "Файловая система доступна только для чтения"},
    {std::errc::file_exists, "Файл уже существует"},
    {std::errc::too_many_files_open, "Слишком много открытых файлов"},
    {std::errc::too_many_files_open_in_system, "Слишком много открытых файлов в системе"},
    {std::errc::filename_too_long, "Слишком длинное имя файла"},
    {std::errc::io_error, "Ошибка ввода-вывода"},
}};

}  // namespace

std::string ErrorReason(int error) {
    for (const auto& [code, reason] : kReasons) {
        if (static_cast<int>(code) == error)
            return reason;
    }
    return "Системная ошибка с кодом " + std::to_string(error);
}

}  // namespace bulex
