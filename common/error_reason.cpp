/*
 * Translates errno values into Russian messages by searching a small table, with a fallback that
 * gives the bare number.
 */
#include "error_reason.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace bulex {
namespace {

// The system's own texts are English wherever the locale is; the program speaks Russian.
constexpr std::pair<std::errc, const char*> kReasons[] = {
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
    {std::errc::too_many_symbolic_link_levels, "Слишком много уровней символических ссылок"},
    {std::errc::broken_pipe, "Обрыв канала"},
    {std::errc::file_too_large, "Файл слишком велик"},
    {std::errc::text_file_busy, "Текстовый файл занят"},
    {std::errc::device_or_resource_busy, "Устройство или ресурс занято"},
    {std::errc::no_such_device_or_address, "Нет такого устройства или адреса"},
    {std::errc::invalid_argument, "Недопустимый аргумент"},
    {std::errc::bad_file_descriptor, "Неправильный дескриптор файла"},
    {std::errc::cross_device_link, "Неверная ссылка между устройствами"},
    {std::errc::resource_unavailable_try_again, "Ресурс временно недоступен"},
};

}  // namespace

std::string ErrorReason(int error) {
    // The std::errc enumerators have the values of the errno macros, so a cast is enough to
    // compare them: ENOSPC finds the no_space_on_device row. The scan is linear, which suits a
    // table this short, used when something has failed.
    for (const auto& [code, reason] : kReasons) {
        if (static_cast<int>(code) == error)
            return reason;
    }
    // Rows are keyed by std::errc, so this code needs a test of its own.
    if (error == EDQUOT)  // not among std::errc
        return "Превышена дисковая квота";
    // Zero has no row either and would be reported as an error with code 0, so callers check for
    // failure first. EINTR, 4 on Linux, also ends here and is named by its number.
    return "Системная ошибка с кодом " + std::to_string(error);
}

}  // namespace bulex
