#include "result_lines.h"

#include "composed_text.h"
#include "i18n/translation.h"

namespace bulex {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Every line a result text is made of, with its numbers and formulas as placeholders.
constexpr const char* kLines[] = {
    BULEX_TR_NOOP("ResultLines", "Fмднф%1=%2"),
    BULEX_TR_NOOP("ResultLines", "Fмкнф%1=%2"),
    BULEX_TR_NOOP("ResultLines", "Сложность: %1"),
    BULEX_TR_NOOP("ResultLines",
                  "Показана первая %1 минимальная форма; их общее число не подсчитано."),
    BULEX_TR_NOOP("ResultLines",
                  "Показаны первые %1 минимальные формы; их общее число не подсчитано."),
    BULEX_TR_NOOP("ResultLines",
                  "Показаны первые %1 минимальных форм; их общее число не подсчитано."),
    BULEX_TR_NOOP("ResultLines", "Показана первая %1 из %2 минимальной формы."),
    BULEX_TR_NOOP("ResultLines", "Показана первая %1 из %2 минимальных форм."),
    BULEX_TR_NOOP("ResultLines", "Показаны первые %1 из %2 минимальной формы."),
    BULEX_TR_NOOP("ResultLines", "Показаны первые %1 из %2 минимальных форм."),
    // The gluing log's and the gluing tables' headings.
    BULEX_TR_NOOP("ResultLines", "%1-й ранг"),
    BULEX_TR_NOOP("ResultLines", "Импл.:"),
    // A system's lines.
    BULEX_TR_NOOP("ResultLines", "Общие конъюнкции: %1"),
    BULEX_TR_NOOP("ResultLines", "Конъюнкций: %1, букв: %2, цена: %3. Минимум по цене доказан."),
    BULEX_TR_NOOP("ResultLines",
                  "Конъюнкций: %1, букв: %2, цена: %3. Минимум по числу конъюнкций доказан."),
    BULEX_TR_NOOP("ResultLines",
                  "Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел памяти: это лучшее "
                  "найденное, минимум по цене не доказан."),
    BULEX_TR_NOOP("ResultLines",
                  "Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел памяти: это лучшее "
                  "найденное, минимум по цене не доказан; нижняя граница цены: %4."),
    BULEX_TR_NOOP("ResultLines",
                  "Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел памяти: это лучшее "
                  "найденное, минимум по числу конъюнкций не доказан."),
    BULEX_TR_NOOP(
        "ResultLines",
        "Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел памяти: это лучшее найденное, минимум "
        "по числу конъюнкций не доказан; нижняя граница числа конъюнкций: %4."),
    BULEX_TR_NOOP("ResultLines",
                  "Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел времени: это лучшее "
                  "найденное, минимум по цене не доказан."),
    BULEX_TR_NOOP("ResultLines",
                  "Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел времени: это лучшее "
                  "найденное, минимум по цене не доказан; нижняя граница цены: %4."),
    BULEX_TR_NOOP("ResultLines",
                  "Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел времени: это лучшее "
                  "найденное, минимум по числу конъюнкций не доказан."),
    BULEX_TR_NOOP(
        "ResultLines",
        "Конъюнкций: %1, букв: %2, цена: %3. Исчерпан предел времени: это лучшее найденное, "
        "минимум по числу конъюнкций не доказан; нижняя граница числа конъюнкций: %4."),
};

std::string LocalisedLine(std::string_view line) {
    for (const char* pattern : kLines) {
        if (std::optional<std::string> translated =
                TranslatedComposition("ResultLines", pattern, line))
            return *translated;
    }
    return std::string(line);
}

}  // namespace

std::string LocalisedResultText(std::string_view text) {
    std::string localised;
    while (!text.empty()) {
        const std::size_t end = text.find(kLineEnd);
        localised += LocalisedLine(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        localised += kLineEnd;
        text.remove_prefix(end + kLineEnd.size());
    }
    return localised;
}

}  // namespace bulex
