#include "error_reason.h"

#include "i18n/translation.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace bulex {
namespace {

// The system's own texts follow the locale, not the program's language: the program gives its
// own, in the catalogue like every other text.
constexpr std::pair<std::errc, const char*> kReasons[] = {
    {std::errc::no_such_file_or_directory,
     BULEX_TR_NOOP("SystemReason", "Нет такого файла или каталога")},
    {std::errc::permission_denied, BULEX_TR_NOOP("SystemReason", "Отказано в доступе")},
    {std::errc::operation_not_permitted, BULEX_TR_NOOP("SystemReason", "Операция не позволена")},
    {std::errc::is_a_directory, BULEX_TR_NOOP("SystemReason", "Это каталог")},
    {std::errc::not_a_directory, BULEX_TR_NOOP("SystemReason", "Это не каталог")},
    {std::errc::no_space_on_device,
     BULEX_TR_NOOP("SystemReason", "На устройстве не осталось свободного места")},
    {std::errc::read_only_file_system,
     BULEX_TR_NOOP("SystemReason", "Файловая система доступна только для чтения")},
    {std::errc::file_exists, BULEX_TR_NOOP("SystemReason", "Файл уже существует")},
    {std::errc::too_many_files_open,
     BULEX_TR_NOOP("SystemReason", "Слишком много открытых файлов")},
    {std::errc::too_many_files_open_in_system,
     BULEX_TR_NOOP("SystemReason", "Слишком много открытых файлов в системе")},
    {std::errc::filename_too_long, BULEX_TR_NOOP("SystemReason", "Слишком длинное имя файла")},
    {std::errc::io_error, BULEX_TR_NOOP("SystemReason", "Ошибка ввода-вывода")},
    {std::errc::too_many_symbolic_link_levels,
     BULEX_TR_NOOP("SystemReason", "Слишком много уровней символических ссылок")},
    {std::errc::broken_pipe, BULEX_TR_NOOP("SystemReason", "Обрыв канала")},
    {std::errc::file_too_large, BULEX_TR_NOOP("SystemReason", "Файл слишком велик")},
    {std::errc::text_file_busy, BULEX_TR_NOOP("SystemReason", "Текстовый файл занят")},
    {std::errc::device_or_resource_busy,
     BULEX_TR_NOOP("SystemReason", "Устройство или ресурс занято")},
    {std::errc::no_such_device_or_address,
     BULEX_TR_NOOP("SystemReason", "Нет такого устройства или адреса")},
    {std::errc::invalid_argument, BULEX_TR_NOOP("SystemReason", "Недопустимый аргумент")},
    {std::errc::bad_file_descriptor,
     BULEX_TR_NOOP("SystemReason", "Неправильный дескриптор файла")},
    {std::errc::cross_device_link,
     BULEX_TR_NOOP("SystemReason", "Неверная ссылка между устройствами")},
    {std::errc::resource_unavailable_try_again,
     BULEX_TR_NOOP("SystemReason", "Ресурс временно недоступен")},
};

}  // namespace

std::string ErrorReason(int error) {
    for (const auto& [code, reason] : kReasons) {
        if (static_cast<int>(code) == error)
            return Translate("SystemReason", reason);
    }
    if (error == EDQUOT)  // not among std::errc
        return BULEX_TR("SystemReason", "Превышена дисковая квота");
    return WithArguments(BULEX_TR("SystemReason", "Системная ошибка с кодом %1"),
                         {std::to_string(error)});
}

}  // namespace bulex
