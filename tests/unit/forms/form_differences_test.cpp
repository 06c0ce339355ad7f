// What only one form has: T11's receiving station rows in one grid, and T12's
// station-class list with its tooltips in each language.
#include "forms/form_cases.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vek;
using namespace vek::test;

namespace {

// Checks each of the six receiving-site boxes against its noise-temperature box: both must have
// the same parent and sit on the same grid row, with the noise box exactly 10 columns to the right
// of the site box.
TEST(T11Stations, TheReceivingRowsLineUpInOneGridWithTheSixthRowUnderTheFifth) {
    FormFixture f;
    f.open(NoticeType::T11, "E", {});
    for (int row = 1; row <= 6; ++row) {
        SCOPED_TRACE(row);
        // The box names are the base name plus the row number, so row 3 reads "Rsite3" and
        // "noisTmp3"; SCOPED_TRACE above tags any failure with that row.
        const auto& site = f.control("Rsite" + std::to_string(row));
        const auto& noise = f.control("noisTmp" + std::to_string(row));
        EXPECT_EQ(site.parent(), noise.parent());
        EXPECT_EQ(site.placement.row, noise.placement.row);
        EXPECT_EQ(noise.placement.column - site.placement.column, 10);
    }
}

// The fifteen class codes in the order the list must hold them; the clearing test compares whole
// vectors, so a wrong order or count both fail.
const std::vector<std::string> kStationClasses = {"AL", "BC", "FA", "FB", "FC", "FD", "FG", "FL",
                                                  "FP", "LR", "NL", "OE", "RN", "SM", "SS"};

// Runs once per language, each time on a freshly opened T12 form, so no language's state carries
// into the next.
TEST(T12StationClass, TooltipsFollowTheLanguageWhereTheDesignHadOne) {
    struct Case {
        const char* language;
        const char* freq;
        const char* stnCls;
        const char* rcircle;
    };
    for (Case c : {Case{"E", "Assigned frequency", "Class of station", "Circle"},
                   Case{"F", "Fréquence assignée", "Classe de station", "Cercle"},
                   Case{"S", "Frecuencia asignada", "Clase de estación", "Circulo"}}) {
        FormFixture fixture;
        fixture.open(NoticeType::T12, c.language, {});
        SCOPED_TRACE(c.language);
        EXPECT_EQ(fixture.control("freq").tooltip(), c.freq);
        auto& stnCls = fixture.form->combo("stnCls");
        EXPECT_EQ(stnCls.tooltip(), c.stnCls);
        // 15 matches the size of kStationClasses, and the empty text below means the form opens
        // with no class chosen.
        EXPECT_EQ(stnCls.count(), 15);
        EXPECT_EQ(stnCls.text(), "");
        EXPECT_EQ(fixture.form->option("Rcircle").caption(), c.rcircle);
    }
}

// The list offers its fifteen classes from the design on; clearing and Reset
// empty the chosen class, never the entries.
TEST(T12StationClass, TheListKeepsItsFifteenEntriesThroughEveryClearing) {
    // The lambdas below capture nothing, so each converts to this plain function pointer.
    struct Case {
        const char* step;
        void (*run)(FormFixture&);
    };
    // "opening" does nothing, so it checks the list right after the form opens; Reset is reached
    // by clicking "New".
    for (Case c : {Case{"opening", [](FormFixture&) {}},
                   Case{"Reset", [](FormFixture& f) { f.click("New"); }},
                   Case{"notice clearing", [](FormFixture& f) { f.form->InitalizeNotice(); }},
                   Case{"antenna clearing", [](FormFixture& f) { f.form->InitalizeAntenna(); }},
                   Case{"load", [](FormFixture& f) { f.form->load(); }}}) {
        FormFixture fixture;
        auto& form = fixture.open(NoticeType::T12, "E", {});
        SCOPED_TRACE(c.step);
        // Choosing "FB" first means each step starts from a chosen class, so the test covers
        // clearing a selection rather than an untouched list.
        form.setText("stnCls", "FB");
        c.run(fixture);
        // Compares the full item list, so any entry that is lost, duplicated or reordered fails.
        EXPECT_EQ(form.combo("stnCls").items(), kStationClasses);
    }
}

} // namespace
