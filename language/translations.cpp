#include "language/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace language {

namespace {

struct Installed {
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qts;
    QLocale spoken{QLocale::English, QLocale::UnitedStates};
};

Installed& installed() {
    static Installed translations;
    return translations;
}

void remove(std::unique_ptr<QTranslator>& translator) {
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

QString translationsFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' +
                           QStringLiteral(TALLYROO_TRANSLATIONS_FROM_BIN));
}

QLocale installTranslations(const QLocale& locale) {
    Installed& now = installed();
    remove(now.ours);
    remove(now.qts);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    now.spoken = english;

    // The first of the user's languages that Tallyroo speaks. English, the programs' own,
    // ends the search, so "en" first in LANGUAGE keeps a later language from being taken.
    const QString folder = translationsFolder();
    auto ours = std::make_unique<QTranslator>();
    for (const QString& name : locale.uiLanguages()) {
        const QLocale candidate(name);
        if (candidate.language() == QLocale::English || candidate.language() == QLocale::C)
            break;
        if (ours->load(candidate, QStringLiteral("tallyroo"), QStringLiteral("_"), folder))
            break;
    }
    if (ours->isEmpty())
        // English's file holds only its plural forms ("1 try", "3 tries").
        (void)ours->load(english, QStringLiteral("tallyroo"), QStringLiteral("_"), folder);
    else
        now.spoken = QLocale(ours->language());
    if (!ours->isEmpty()) {
        QCoreApplication::installTranslator(ours.get());
        now.ours = std::move(ours);
    }
    if (now.spoken.language() == QLocale::English)
        return now.spoken;

    // Qt's own, for the language taken: its dialogs' buttons say Yes and No in it.
    auto qts = std::make_unique<QTranslator>();
    if (qts->load(now.spoken, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qts.get());
        now.qts = std::move(qts);
    }
    return now.spoken;
}

QLocale spokenLanguage() {
    return installed().spoken;
}

} // namespace language
