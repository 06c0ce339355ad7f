#include "fuzz/random_operator.hpp"

#include "fuzz/folder_check.hpp"
#include "ui/application.hpp"
#include "ui/text.hpp"
#include "ui/window.hpp"

#include <cctype>

namespace vek::fuzz {

namespace {

using Texts = std::vector<std::string>;

// Texts a clerk would type somewhere on the forms.
const Texts kValid = {
    "XYZ",      "F",    "USA",  "G",   "ABC123", "100",     "150",    "1.5",   "0.15",    "12",
    "2400",     "0800", "1200", "26",  "04",     "4",       "2002",   "2026",  "1999",    "E",
    "W",        "N",    "S",    "e",   "n",      "k",       "M",      "m",     "g",       "FB",
    "FX",       "ML",   "BC",   "BT",  "F3E",    "8K50F3E", "A3E",    "1",     "2",       "3",
    "59",       "0",    "45",   "30",  "180",    "90",      "R",      "L",     "H",       "V",
    "CR",       "X",    "Y",    "Z",   "ZONE1",  "XZONE",   "Site A", "Paris", "RR11.17", "ADD",
    "Req_agrt", "9.5",  "-3",   "+12", "1E3",    "2e-2",    " 100 ",  "  ",    "00",      "000",
    "15",       "D",    "I",    "C",   "Z1",     "ÀÉÎÕÜ",   "Œuvre",  "café",  "A&B",     "x=y",
    "#1",       "<x>",  "a<b"};

// Texts at and just past the edges of the rules.
const Texts kBoundary = {
    "60",    "61",     "181",   "-181",       "91",     "-91",    "2401",   "-1",     "32767",
    "32768", "-32768", "65535", "2147483647", "0.0001", "1e-300", "999999", "100000", "9999",
    "00000", "-0",     "+0",    ".5",         "5.",     "1e",     "e5",     "..",     "1.2.3",
    "12a",   "a12",    "0000",  "2359",       "2360",   "1960",   "2100",   "31",     "32",
    "13",    "29",     "-",     "+",          "E+",     "1 2",    "\t1"};

// Numbers no field can hold.
const Texts kOverflowing = {"1e308",
                            "1e309",
                            "1e999",
                            "-1e999",
                            "99999999999999999999999",
                            std::string(320, '9'),
                            "NaN",
                            "inf",
                            "-inf",
                            "0x10",
                            "1D5",
                            "4.9e-324",
                            "2.5e-324"};

// Characters Windows-1252 cannot hold, and bytes that are no text at all.
const Texts kForeign = {"Ω",  "日本",     "😀",    "ĉa",     "aő",
                        "€Ω", "\xff\xfe", "\xc3", "A\xc3(", "ÿ\xed\xa0\x80"};

// Remarks lines: most are a clerk's notes, some of them with "=" or "<" where a
// reader of the file takes no key or tag; the others read as the file's own tags
// and key lines, exactly as the program writes them or with other blanks and
// case, and a save must refuse them.
const Texts kHarmlessRemarks = {"As agreed with XYZ",
                                "old=7.5 MHz, new <see t_x>",
                                "<- as agreed",
                                "x=y",
                                "a<b",
                                "t_x y=1",
                                "tx_action=ADD",
                                "= t_action=ADD",
                                "<TAIL",
                                "< NOTICE >",
                                "<see note>",
                                "t_",
                                "Résumé: 5 < 7 > 3",
                                ""};
const Texts kForgedRemarks = {"</NOTICE>",
                              "t_action=ADD",
                              "<TAIL>",
                              " <tail> ",
                              "<x>",
                              "<RX_STATION>",
                              "T_NUM_NOTICES = 9",
                              "  t_forged =1",
                              "<FORGED>",
                              "</ANTENNA>",
                              "<NOTICE>",
                              "t_notice_type=T11",
                              "t_num_notices = 1",
                              "\u00a0</head>\u00a0",
                              "t_freq_assgn=100",
                              "T_Action=WITHDRAW",
                              "t_=",
                              "<COORD>"};

const Texts kFileNames = {"out.txt", "T11 out.txt", "ü.txt", "nofolder/x.txt", ".",
                          "",        "m:\\x.txt",   "a",     "OUT.TXT",        "two words"};

// A character of Windows-1252, as UTF-8; the odd punctuation included.
std::string plainChar(int pick) {
    static const std::vector<char32_t> kChars = {
        U'A', U'B',  U'C', U'X', U'Y', U'Z', U'a', U'e', U'k',  U'M', U'G', U'0',
        U'1', U'2',  U'5', U'9', U' ', U'.', U',', U'-', U'+',  U'E', U'/', U':',
        U';', U'\'', U'&', U'é', U'ü', U'ß', U'€', U'"', U'\\', U'*', U'>', U'='};
    return ui::encodeUtf8(kChars[static_cast<std::size_t>(pick) % kChars.size()]);
}

std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Values that the box of that name takes, as far as a clerk can tell by its name.
const Texts* hintFor(const ui::TextBox& box) {
    static const std::vector<std::pair<std::string, Texts>> kHints = {
        {"unit", {"k", "M", "G", "m"}},
        {"ew", {"E", "W", "e"}},
        {"rcew", {"E", "W"}},
        {"rew", {"E", "W"}},
        {"ns", {"N", "S", "s"}},
        {"rcns", {"N", "S"}},
        {"rns", {"N", "S"}},
        {"dntcyy", {"2002", "2026"}},
        {"duseyy", {"2002", "2026"}},
        {"dntcmm", {"04", "12"}},
        {"dusemm", {"4", "11"}},
        {"dntcdd", {"26", "1"}},
        {"dusedd", {"6", "30"}},
        {"ophh", {"0800", "2400", "0000"}},
        {"trgophh", {"1200"}},
        {"freq", {"100", "150", "1.005"}},
        {"trgfreq", {"100"}},
        {"deg", {"45", "0", "179"}},
        {"rdeg", {"12", "179"}},
        {"ldeg", {"45", "89"}},
        {"trgldeg", {"10"}},
        {"rldeg", {"30"}},
        {"rcdeg", {"5"}},
        {"rcldeg", {"6"}},
        {"min", {"30", "0", "59"}},
        {"lmin", {"30"}},
        {"sec", {"15", "59"}},
        {"lsec", {"15"}},
        {"nadm", {"XYZ", "F"}},
        {"cadm", {"USA", "G"}},
        {"stncls", {"FB", "FX", "ML"}},
        {"emi", {"F3E", "A3E"}},
        {"bdwdth", {"8K50", "16K0"}},
        {"zone", {"XZONE", "Z1"}},
        {"rzone", {"ZA", "ZB"}},
        {"radius", {"100", "5"}},
        {"rradius", {"20"}},
        {"rsite", {"Site A", "Paris"}},
        {"rctry", {"F", "USA"}},
        {"pwrtype", {"X", "Y", "Z"}},
        {"radiated", {"10", "-3"}},
        {"pwrant", {"20"}},
        {"polar", {"H", "V", "CR"}},
        {"antdir", {"D", "ND"}},
        {"gaintype", {"I", "D"}},
        {"gainmax", {"12"}},
        {"hgtagl", {"30"}},
        {"admrefid", {"REF1", "OLD2"}},
        {"trgadmrefid", {"OLD1"}},
        {"sitename", {"Paris"}},
        {"ctry", {"F"}},
        {"callsign", {"ABC1"}},
        {"coordprov", {"RR9.21"}},
        {"azmmax", {"90", "359"}},
        {"beamwdth", {"30"}},
        {"elev", {"5", "-5"}},
        {"max_fr", {"0"}},
        {"max_to", {"180"}},
        {"rot", {"R", "L"}},
        {"distmax", {"50"}}};
    const std::string name = lower(box.name());
    const Texts* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, values] : kHints) {
        if (name.compare(0, prefix.size(), prefix) == 0 && prefix.size() > bestLength) {
            best = &values;
            bestLength = prefix.size();
        }
    }
    return best;
}

bool isFileNameBox(const ui::TextBox& box) {
    return lower(box.name()) == "ficheroout";
}

// Controls the script can name: where elements share a name, only the first.
template <class T> std::vector<const T*> named(const ui::Window& window, bool shownOnly) {
    std::vector<const T*> found;
    for (const ui::Control* c : window.controls()) {
        auto* typed = dynamic_cast<const T*>(c);
        if (typed == nullptr || window.find(c->name()) != c) continue;
        if (shownOnly && !c->shown()) continue;
        found.push_back(typed);
    }
    return found;
}

} // namespace

RandomOperator::RandomOperator(std::uint64_t seed, int actions) : rng_(seed), budget_(actions) {}

std::string RandomOperator::add(std::string line) {
    script_.push_back(line);
    if (onLine) onLine(line, false);
    return line;
}

ui::Answer RandomOperator::unqueued() {
    // No, more often than not: it is the answer that writes.
    const bool yes = chance(40);
    std::string line = yes ? "answer yes" : "answer no";
    // Queued just before the action that showed the box, after the answers that
    // action has used up already: the replay meets them in the same order.
    script_.insert(script_.end() - 1, line);
    if (onLine) onLine(line, true);
    ++done_;
    return yes ? ui::Answer::Yes : ui::Answer::No;
}

std::optional<std::string> RandomOperator::next(ui::Application* app) {
    if (!started_) {
        std::string line = setUp();
        if (line == "start") started_ = true;
        return add(line);
    }
    if (app == nullptr || app->ended() || done_ >= budget_) return std::nullopt;
    ui::Window* window = app->activeWindow();
    if (window == nullptr) return std::nullopt;
    ++done_;
    while (!pending_.empty()) {
        Pending next = pending_.front();
        pending_.erase(pending_.begin());
        // Only where the line still makes sense: a box to type into, a control to
        // reach, the box it was meant for.
        const std::string& line = next.line;
        const auto space = line.find(' ');
        const std::string verb = line.substr(0, space);
        ui::Control* focused = window->focused();
        if ((verb == "type" || verb == "key") && dynamic_cast<ui::TextBox*>(focused) == nullptr)
            continue;
        if (!next.box.empty() && (focused == nullptr || focused->name() != next.box)) continue;
        if ((verb == "click" || verb == "focus") && window->find(line.substr(space + 1)) == nullptr)
            continue;
        return add(line);
    }
    return add(window->name() == "Form3" ? actOnStartUp(*window) : act(*window));
}

std::string RandomOperator::setUp() {
    if (script_.empty()) {
        if (chance(70)) return "now 2026-12-09 14:05:09";
        return "now " + std::to_string(2000 + below(40)) + "-" + std::to_string(1 + below(12)) +
               "-" + std::to_string(1 + below(28)) + " " + std::to_string(below(24)) + ":" +
               std::to_string(below(60)) + ":" + std::to_string(below(60));
    }
    if (script_.size() == 1) {
        const Texts users = {"user clerk7", "user clerk7", "user", "user averyveryverylongname",
                             "user Ωmega",  "user é"};
        return oneOf(users);
    }
    if (script_.size() == 2 && chance(3)) {
        faults_ = true;
        return "space " + std::to_string(below(400));
    }
    return "start";
}

std::string RandomOperator::actOnStartUp(ui::Window& window) {
    const int roll = below(100);
    if (roll < 40) {
        auto options = named<ui::OptionButton>(window, true);
        if (!options.empty()) return "click " + oneOf(options)->name();
    }
    if (roll < 95) return "click MainGo";
    if (roll < 97) return "show focus";
    return chance(50) ? "click Exit" : "close";
}

std::string RandomOperator::act(ui::Window& window) {
    auto* focused = dynamic_cast<ui::TextBox*>(window.focused());
    // After a refusal the clerk mostly mends the box the focus went back to.
    const int boxes = window.app().boxesShown();
    const bool refused = boxes != boxesSeen_;
    boxesSeen_ = boxes;
    if (refused && focused != nullptr && chance(60)) {
        const Texts* hint = hintFor(*focused);
        if (hint != nullptr && !isFileNameBox(*focused) && chance(80))
            return "type " + oneOf(*hint);
        // Remarks refused for a line the file would misread: a plain note instead.
        if (focused->name() == "TxtRemarks" && chance(80)) {
            const std::string& note = oneOf(kHarmlessRemarks);
            return note.empty() ? "type" : "type " + note;
        }
        return chance(50) ? "type" : "type " + oneOf(kValid);
    }
    const int roll = below(1000);
    // Without the notifying administration nothing is saved: a clerk types it first.
    // Now and then a clerk's whole notice, so that notices reach the file.
    if (chance(2)) {
        const Texts intents = {"Int_Wdraw", "Int_Sup", "Int_Mod", "Int_Add"};
        const Texts provisions = {"Prov1", "Prov2", "prov4", "Re_Sub", "FirstNtf", "Addition"};
        // Now and then under a name of the clerk's choosing, which may be taken.
        if (chance(25)) {
            const std::string name = fileName();
            pending_.insert(pending_.end(), {{"focus FicheroOut", ""}, {"type " + name, ""}});
        }
        pending_.insert(pending_.end(), {{"focus trgadmRefID", ""},
                                         {"type OLD" + std::to_string(below(100)), ""},
                                         {"click " + oneOf(provisions), ""}});
        // Now and then with remarks, which a notice carries only if typed since the last save.
        if (window.find("TxtRemarks") != nullptr && chance(5)) {
            pending_.push_back({"focus TxtRemarks", ""});
            queueRemarks();
        }
        pending_.push_back({"click Next", ""});
        return "click " + oneOf(intents);
    }
    auto* administration = dynamic_cast<ui::TextBox*>(window.find("nAdm"));
    if (administration != nullptr && chance(administration->text().empty() ? 20 : 2)) {
        pending_.push_back({chance(80) ? "type XYZ" : typeInto(*administration), ""});
        return "focus nAdm";
    }
    if (window.find("TxtRemarks") != nullptr && chance(1)) {
        queueRemarks();
        return "focus TxtRemarks";
    }
    if (roll < 300 && focused != nullptr) return typeInto(*focused);
    if (roll < 380 && focused != nullptr) return keyFor(*focused);
    if (roll < 500) return "tab";
    if (roll < 550) return "backtab";
    if (roll < 700) {
        auto candidates = named<ui::TextBox>(window, chance(90));
        if (!candidates.empty()) return "focus " + oneOf(candidates)->name();
    }
    if (roll < 820) {
        auto options = named<ui::OptionButton>(window, chance(90));
        if (!options.empty()) return "click " + oneOf(options)->name();
    }
    if (roll < 900) {
        // Saving is what the forms are for: Next, Finish and ADD come oftener.
        if (chance(60)) {
            const Texts saves = {"Next", "Next", "Next", "Finish", "ADD"};
            const std::string& name = oneOf(saves);
            if (window.find(name) != nullptr) return "click " + name;
        }
        auto commands = named<ui::CommandButton>(window, chance(95));
        if (!commands.empty()) return "click " + oneOf(commands)->name();
    }
    if (roll < 910) {
        std::vector<const ui::Label*> clickable;
        for (const ui::Label* label : named<ui::Label>(window, false))
            if (label->onClick) clickable.push_back(label);
        if (!clickable.empty()) return "click " + oneOf(clickable)->name();
    }
    if (roll < 940) {
        auto* combo = dynamic_cast<ui::ComboBox*>(focused);
        if (combo != nullptr && combo->count() > 0)
            return "pick " + std::to_string(below(combo->count()));
        auto combos = named<ui::ComboBox>(window, true);
        if (!combos.empty()) return "focus " + oneOf(combos)->name();
    }
    if (roll < 955) return chance(50) ? "answer yes" : "answer no";
    if (roll < 962) return "close";
    if (roll < 975) {
        if (chance(30)) return "show focus";
        const auto& controls = window.controls();
        const ui::Control* c =
            controls[static_cast<std::size_t>(below(static_cast<int>(controls.size())))];
        if (window.find(c->name()) == c) return "show " + c->name();
        return "show focus";
    }
    if (roll < 980) {
        faults_ = true;
        if (chance(40)) return "space";
        return "space " + std::to_string(below(chance(50) ? 300 : 3000));
    }
    return "tab";
}

std::string RandomOperator::typeInto(const ui::TextBox& box) {
    std::string text = isFileNameBox(box) ? fileName() : someText(box);
    return text.empty() ? "type" : "type " + text;
}

std::string RandomOperator::fileName() {
    const int roll = below(100);
    if (roll < 40) {
        // The proposed name with a letter more or less, as a clerk edits it.
        return "T1" + std::to_string(1 + below(4)) + "-2026" + std::to_string(below(400)) + ".txt";
    }
    if (roll < 70) {
        // What the folder holds already: earlier runs' files, a link, a pipe; now
        // and then on a disk that has filled.
        if (chance(25)) {
            faults_ = true;
            pending_.push_back({"space " + std::to_string(below(200)), ""});
        }
        return oneOf(seededNames());
    }
    return oneOf(kFileNames);
}

std::string RandomOperator::someText(const ui::TextBox& box) {
    const int roll = below(100);
    const int max = box.maxLength();
    if (roll < 40) {
        const Texts* hint = hintFor(box);
        return hint != nullptr && chance(70) ? oneOf(*hint) : oneOf(kValid);
    }
    if (roll < 60) return oneOf(kBoundary);
    if (roll < 67) return oneOf(kOverflowing);
    if (roll < 75) return oneOf(kForeign);
    if (roll < 80) return "";
    if (roll < 88) {
        // Exactly as long as the box takes, or longer.
        int length = max > 0 ? max + (chance(50) ? 0 : 1 + below(40)) : 255 + below(60);
        std::string text;
        for (int i = 0; i < length; ++i)
            text += plainChar(below(1000));
        return text;
    }
    std::string text;
    const int length = 1 + below(12);
    for (int i = 0; i < length; ++i)
        text += plainChar(below(1000));
    return text;
}

void RandomOperator::queueRemarks() {
    const std::string box = "TxtRemarks";
    // "type" replaces the whole text, so the lines after the first go key by key,
    // each after the line end that Enter types into a multi-line box.
    const int lines = chance(80) ? 1 : 2 + below(2);
    for (int n = 0; n < lines; ++n) {
        const std::string& text = oneOf(chance(60) ? kHarmlessRemarks : kForgedRemarks);
        if (n == 0) {
            pending_.push_back({text.empty() ? "type" : "type " + text, box});
            continue;
        }
        pending_.push_back({"key 13", box});
        for (char32_t code : ui::decodeUtf8(text))
            pending_.push_back({"key " + std::to_string(static_cast<std::uint32_t>(code)), box});
    }
    if (chance(10)) pending_.push_back({"key 13", box});
}

std::string RandomOperator::keyFor(const ui::TextBox& box) {
    const int roll = below(100);
    if (roll < 30) return "key 13";
    if (roll < 60) return "key 8";
    if (isFileNameBox(box))
        return "key " + std::to_string(chance(50) ? 'a' + below(26) : '0' + below(10));
    if (roll < 85) {
        const auto cps = ui::decodeUtf8(plainChar(below(1000)));
        return "key " + std::to_string(static_cast<std::uint32_t>(cps.front()));
    }
    const std::vector<int> odd = {9,      27,       1,   127, 937,  0x1F600,
                                  0xD800, 0x110000, 160, 255, 8364, 129};
    return "key " + std::to_string(oneOf(odd));
}

} // namespace vek::fuzz
