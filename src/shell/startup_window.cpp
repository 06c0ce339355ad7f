/*
 * Builds and runs the start-up window. Four options pick notice types, three pick the language, Go
 * opens the ticked forms, Exit ends the program, and a click on the version label shows a box. The
 * window is made once in the constructor. run first clears the type options, sets English and logs
 * the open, then hands the window to the application's run. A language click rewrites the title
 * and the language-bound captions and tooltips from one of three LanguageTexts tables. Each such
 * control carries the other languages' captions from the start.
 */
#include "shell/startup_window.hpp"

#include "shell/usage_log.hpp"

#include <array>
#include <utility>

namespace vek::shell {

namespace {

// The program's version, from the build.
constexpr const char* kVersion = VEK_VERSION;

struct LanguageTexts {
    const char* title;
    const char* frame1;
    const char* go;
    const char* t11;
    const char* t12;
    const char* t13;
    const char* t14;
    const char* frame1Tip;
    const char* frame2Tip;
};

const LanguageTexts kEnglish{
    "ZAN Offline Data Capture System",
    "Select VEK Notice Forms",
    "&Go",
    "T1&1   Terrestrial Transmitting Station (TX) in the Fixed Services",
    "T1&2   Terrestrial Transmitting Station (TX) (except stations in the Fixed or "
    "LF/MF/VHF/UHF Broadcasting Services, or Typical Station)",
    "T1&3   Terrestrial Receiving Land Station (RX)",
    "T1&4   Terrestrial Typical Transmitting Station (TP)",
    "You should select one of the options (T11, T12, T13 or T14) and then click on Go",
    "If none of the boxes is selected, English will be taken by default",
};

const LanguageTexts kFrench{
    "ZAN Système de Saisie de Données Offline",
    "Choisir type de Formulaire VEK",
    "&OK",
    "T&11   Station Terrestre d'Émission (TX) Service Fixe",
    "T1&2   Station Terrestre d'Émission (TX) (excepté les stations dans le Services Fixe, de "
    "Radiodiffusion LF/MF/VHF/UHF, et les Stations Type",
    "T1&3   Station Terrestre de Réception (RX)",
    "T1&4   Station Type d'Émission (TP)",
    "Choisissez une des options (T11, T12, T13 ou T14) et appuyez sur OK",
    "Sans indication spécifique, l'anglais est normalement utilisé par defaut",
};

const LanguageTexts kSpanish{
    "ZAN Sistema de Captura de Datos Offline",
    "Elegir Tipo de Formulario VEK",
    "&OK",
    "T1&1   Estación Terrenal de Transmisión (TX) Servicio Fijo",
    "T1&2   Estación Terrenal de Transmisión (TX) (excepto estaciones de los Servicios Fijo, de "
    "Radiodifusión LF/MF/VHF/UHF, y estaciones Típicas",
    "T1&3   Estación Terrenal de Recepción (RX)",
    "T1&4   Estación Transmisora Típica Terrenal (TP)",
    "Elija una de las opciones (T11, T12, T13 o T14) y luego oprima OK",
    "Cuando no se especifica el idioma, el utilizado por default es el Inglés",
};

// The English case only breaks out to the final return, so any value the switch does not name also
// gets English.
const LanguageTexts& textsOf(common::Language language) {
    switch (language) {
    case common::Language::French:
        return kFrench;
    case common::Language::Spanish:
        return kSpanish;
    case common::Language::English:
        break;
    }
    return kEnglish;
}

// These options are in the same order as common::kNoticeTypes: mainGoClick opens the type at the
// same index as the option.
constexpr std::array<const char*, 4> kTypeOptions = {"T11NtcFrm", "T12NtcFrm", "T13NtcFrm",
                                                     "T14NtcFrm"};

} // namespace

StartupWindow::StartupWindow(common::Session& session,
                             std::function<void(common::NoticeType)> openForm)
    : session_(session), openForm_(std::move(openForm)) {
    // The window is built here, not in run, so its controls exist for any caller before the
    // program starts.
    build();
}

void StartupWindow::build() {
    window_ = std::make_unique<ui::Window>(session_.app, "Form3");
    ui::Window& w = *window_;
    w.setTitle(kEnglish.title);

    auto& frame2 = w.add<ui::Frame>("Frame2");
    frame2.setCaption("Language / Langue / Idioma");
    frame2.setTooltip(kEnglish.frame2Tip);
    frame2.placement = {0, 1, 1, 1};
    auto& frame1 = w.add<ui::Frame>("Frame1");
    frame1.setCaption("Select VEK Notice Forms ");
    frame1.setTooltip(kEnglish.frame1Tip);
    frame1.placement = {1, 0, 1, 2};

    // The window keeps one size in every language.
    frame1.look.otherCaptions = {kFrench.frame1, kSpanish.frame1};
    // Pointers to members let one loop take option i's caption from each language's table: the
    // English one as the caption, the French and Spanish ones as other captions.
    const char* LanguageTexts::*typeCaptions[] = {&LanguageTexts::t11, &LanguageTexts::t12,
                                                  &LanguageTexts::t13, &LanguageTexts::t14};
    for (int i = 0; i < 4; ++i) {
        auto& option = frame1.add<ui::OptionButton>(kTypeOptions[static_cast<std::size_t>(i)]);
        option.setCaption(kEnglish.*typeCaptions[i]);
        for (const LanguageTexts* other : {&kFrench, &kSpanish})
            option.look.otherCaptions.emplace_back(other->*typeCaptions[i]);
        // The tab order is Go 0, Exit 1, the type options 2 to 5 and the language options 6 to 8.
        option.setTabIndex(2 + i);
        option.placement = {i, 0};
    }

    struct Lang {
        const char* name;
        const char* caption;
        const char* code;
    };
    // The code is what languageClick stores in session_.languageCode. These captions name all
    // three languages and are never rewritten.
    const Lang langs[] = {
        {"English", "&English", "E"}, {"French", "&Français", "F"}, {"Spanish", "E&spañol", "S"}};
    for (int i = 0; i < 3; ++i) {
        const Lang& lang = langs[i];
        auto& option = frame2.add<ui::OptionButton>(lang.name);
        option.setCaption(lang.caption);
        option.setTabIndex(6 + i);
        option.placement = {0, i};
        // code points at a string literal, which has static storage, so the lambda may keep the
        // pointer after the loop ends.
        const char* code = lang.code;
        option.onClick = [this, code] { languageClick(code); };
    }

    auto& go = w.add<ui::CommandButton>("MainGo");
    go.setCaption(kEnglish.go);
    go.look.otherCaptions = {kFrench.go, kSpanish.go};
    go.setTabIndex(0);
    go.placement = {2, 0};
    go.onClick = [this] { mainGoClick(); };
    auto& exit = w.add<ui::CommandButton>("Exit");
    exit.setCaption("E&xit");
    exit.setTabIndex(1);
    exit.placement = {2, 1};
    exit.onClick = [this] { exitClick(); };

    auto& version = w.add<ui::Label>("Versiontext");
    version.setCaption(std::string("Version ") + kVersion + " - 13.12.2002");
    version.placement = {3, 0, 1, 2};
    version.onClick = [this] { versionClick(); };

    // formUnload only logs, and the lambda leaves the bool it receives as it was.
    w.onUnload = [this](bool&) { formUnload(); };
}

void StartupWindow::run() {
    // formLoad must come before the application runs the window, so the options and the language
    // are reset before the operator can act.
    formLoad();
    session_.app.run(*window_);
}

void StartupWindow::formLoad() {
    for (const char* name : kTypeOptions)
        window_->get<ui::OptionButton>(name).setValue(false);
    // The code is set without calling languageClick, because build already left every caption in
    // English.
    session_.languageCode = "E";
    appendUsageLogLine(session_.host(),
                       std::string(" Tovi(") + kVersion + ") Successful OPEN   by ");
}

void StartupWindow::languageClick(const char* code) {
    // The code is stored first because textsOf reads the language back through the session.
    session_.languageCode = code;
    const LanguageTexts& t = textsOf(session_.language());
    ui::Window& w = *window_;
    w.setTitle(t.title);
    // The captions that follow the language, in the order they are set.
    static const std::pair<const char*, const char * LanguageTexts::*> kCaptions[] = {
        {"Frame1", &LanguageTexts::frame1}, {"MainGo", &LanguageTexts::go},
        {"T11NtcFrm", &LanguageTexts::t11}, {"T12NtcFrm", &LanguageTexts::t12},
        {"T13NtcFrm", &LanguageTexts::t13}, {"T14NtcFrm", &LanguageTexts::t14},
    };
    // Frame2's caption and the language options are not in this list, since they show all three
    // languages at once.
    for (const auto& [name, text] : kCaptions)
        w.get<ui::Control>(name).setCaption(t.*text);
    w.get<ui::Frame>("Frame1").setTooltip(t.frame1Tip);
    w.get<ui::Frame>("Frame2").setTooltip(t.frame2Tip);
}

void StartupWindow::mainGoClick() {
    // Each test reads its option when it comes, after any form opened before it closed.
    for (std::size_t i = 0; i < kTypeOptions.size(); ++i) {
        // An opened form may end the program. Once it has, no later form opens and no box follows.
        if (session_.app.ended()) return;
        // Each ticked option opens its form in turn, starting with the first in kTypeOptions.
        if (window_->get<ui::OptionButton>(kTypeOptions[i]).value())
            openForm_(common::kNoticeTypes[i]);
    }
    if (session_.app.ended()) return;
    // A ticked option skips the warning even when its form has already been opened and closed.
    for (const char* name : kTypeOptions)
        if (window_->get<ui::OptionButton>(name).value()) return;
    // The beep comes before the box, and the box's answer is not used.
    session_.app.beep();
    ui::MessageBoxRequest box;
    box.icon = ui::Icon::Exclamation;
    switch (session_.language()) {
    case common::Language::French:
        box.text = "Choisissez S.V.P. un type de formulaire";
        box.title = "Formulaires VEK";
        break;
    case common::Language::Spanish:
        box.text = "Indique por favor el tipo de formulario";
        box.title = "Formularios VEK";
        break;
    case common::Language::English:
        box.text = "Please, choose a notice type";
        box.title = "VEK Notice Forms";
        break;
    }
    session_.app.messageBox(box);
}

void StartupWindow::versionClick() {
    struct VersionTexts {
        const char* version;
        const char* update;
        const char* changes;
        const char* title;
    };
    static const VersionTexts kTexts[] = {
        {"VEK Data Capture Version 1.6.1", "Last update: 26.04.2002",
         "Modifications according to RR2001", "VEK Data Capture"},
        {"VEK Saisie de données - Version 1.6.1", "Dernière mise à jour: 26.04.2002",
         "Modifications selon RR2001", "Saisie de données VEK"},
        {"VEK Captura de datos - Versión 1.6.1", "Última modificación: 26.04.2002",
         "Modificaciones según RR2001", "Captura de datos VEK"},
    };
    // This indexes the table by the Language value as an int, so the rows, in English, French and
    // Spanish order, must match the enum's values.
    const VersionTexts& t = kTexts[static_cast<int>(session_.language())];
    ui::MessageBoxRequest box;
    box.icon = ui::Icon::Information;
    box.title = t.title;
    // Lines are separated by a lone carriage return.
    box.text = std::string("Morvane") + "\r\r" + t.version + "\r" + t.update + "\r\r" + t.changes;
    session_.app.messageBox(box);
}

void StartupWindow::exitClick() {
    appendUsageLogLine(session_.host(), " Tovi. Successful EXIT by   ");
    session_.app.endProgram();
}

void StartupWindow::formUnload() {
    // This line is written when the window unloads, through the onUnload hook set in build.
    appendUsageLogLine(session_.host(), " Tovi. Successful UNLOAD by ");
}

} // namespace vek::shell
