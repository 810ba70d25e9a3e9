#include "language_setting.h"

#include <QSettings>
#include <cstdlib>

namespace bulex {
namespace {

constexpr const char* kLanguageKey = "language";

struct ChoiceName {
    LanguageChoice choice;
    const char* name;
};
constexpr ChoiceName kChoiceNames[] = {{LanguageChoice::System, "system"},
                                       {LanguageChoice::Russian, "ru"},
                                       {LanguageChoice::English, "en"}};

}  // namespace

LanguageSetting::LanguageSetting()
    : file_(QSettings(QSettings::IniFormat, QSettings::UserScope, "bulex", "bulex").fileName()) {}

LanguageSetting::LanguageSetting(QString file) : file_(std::move(file)) {}

LanguageChoice LanguageSetting::Saved() const {
    const QString saved = QSettings(file_, QSettings::IniFormat).value(kLanguageKey).toString();
    for (const ChoiceName& entry : kChoiceNames)
        if (saved == QLatin1String(entry.name))
            return entry.choice;
    return LanguageChoice::System;
}

bool LanguageSetting::Save(LanguageChoice choice) const {
    QSettings settings(file_, QSettings::IniFormat);
    for (const ChoiceName& entry : kChoiceNames)
        if (entry.choice == choice)
            settings.setValue(kLanguageKey, QString::fromLatin1(entry.name));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

Language LanguageOf(LanguageChoice choice,
                    const std::function<const char*(const char*)>& variable) {
    switch (choice) {
        case LanguageChoice::Russian:
            return Language::Russian;
        case LanguageChoice::English:
            return Language::English;
        case LanguageChoice::System:
            break;
    }
    return SystemMessagesLanguage(variable);
}

Language LanguageOf(LanguageChoice choice) {
    return LanguageOf(choice, [](const char* name) { return std::getenv(name); });
}

Language GivenOrSavedLanguage(std::string_view given, const LanguageSetting& setting) {
    return LanguageOfKey(given).value_or(LanguageOf(setting.Saved()));
}

}  // namespace bulex
