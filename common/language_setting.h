#pragma once

#include <QString>
#include <functional>
#include <string_view>

#include "i18n/messages_language.h"

namespace bulex {

// The windows' language as chosen in "Настройки": the system's, or one named.
enum class LanguageChoice { System, Russian, English };

// The choice kept in the user's own settings file, which both window programs read; it is the
// only setting kept there. A missing file, key or value unknown reads as LanguageChoice::System.
class LanguageSetting {
public:
    // The file in the user's configuration folder: $XDG_CONFIG_HOME/bulex/bulex.ini.
    LanguageSetting();
    explicit LanguageSetting(QString file);

    LanguageChoice Saved() const;
    // False where the file could not be written; the choice saved before stays.
    bool Save(LanguageChoice choice) const;

    const QString& File() const { return file_; }

private:
    QString file_;
};

// The variable by which the main program gives the stop program its language, "ru" or "en", so
// that a choice saved after the main program's start does not set the two apart.
inline constexpr const char* kLanguageVariable = "BULEX_LANGUAGE";

// The language a choice gives: "как в системе" by the system's messages language, which
// `variable` reads as std::getenv does.
Language LanguageOf(LanguageChoice choice, const std::function<const char*(const char*)>& variable);
// The same in this process's environment.
Language LanguageOf(LanguageChoice choice);

// The stop program's language: the one `given` names ("ru" or "en", kLanguageVariable's value),
// else the saved choice's.
Language GivenOrSavedLanguage(std::string_view given, const LanguageSetting& setting);

}  // namespace bulex
