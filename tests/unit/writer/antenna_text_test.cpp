// The body of an antenna section: the antenna keys each form writes and their
// order, the rotation block, and the area blocks of every geometry, with the
// rows and the sixth-row lists they are read from.
#include "writer/antenna.hpp"
#include "writer/area.hpp"
#include "writer_fixture.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace vek;
using common::NoticeType;

namespace {

// Joins each text with a CRLF after it, so lines({"a","b"}) is "a\r\nb\r\n" and an empty list is
// the empty string, which the cases use for "nothing written".
std::string lines(std::initializer_list<const char*> texts) {
    std::string text;
    for (const char* line : texts)
        text += std::string(line) + "\r\n";
    return text;
}

// Joins the writer fixture, which supplies form, open, select, fill and text, with gtest. Each
// test calls open before it types, and some call it again to move to another notice type.
class AntennaText : public test::WriterFixture, public ::testing::Test {
protected:
    // Every call rebuilds the text from the boxes as they stand, so two calls in a row must agree.
    std::string body() { return writer::fillAntVal(*form); }
    // Appends to the combo's list in the given order. The sixth-row stations and points are read
    // by list position, not from the combo's edit line.
    void addEntries(const char* list, std::initializer_list<const char*> entries) {
        for (const char* entry : entries)
            form->combo(list).addItem(entry);
    }
    // Every antenna box of the form holding its own value; pwrMax too, which no
    // key writes.
    void fillAntennaBoxes(std::initializer_list<const char*> names) {
        // Each box holds its own name plus "V", so an expected line such as t_elev=elevV shows
        // which box fed which key. pwrMax is set to 999 so that its absence from the output shows
        // that no key reads it.
        for (const char* name : names)
            form->setText(name, std::string(name) + "V");
        form->setText("pwrMax", "999");
    }
};

// The expected order is the writer's key order, not the order the boxes were filled in.
TEST_F(AntennaText, EachFormWritesItsAntennaKeysInOrder) {
    open(NoticeType::T11);
    fillAntennaBoxes({"pwrtype", "pwrant", "radiated", "pwr_eiv", "pwrDens", "antDir", "azmMax",
                      "beamwdth", "gainType", "gainMax", "antRef", "elev", "polar", "hgtAgl",
                      "distMax"});
    // multipt with no points adds only an empty MULTIPOINT block after the keys, which keeps the
    // expected text short.
    select({"multipt"});
    EXPECT_EQ(body(), lines({"t_pwr_xyz=pwrtypeV", "t_pwr_ant=pwrantV", "t_pwr_dbw=radiatedV",
                             "t_pwr_eiv=pwr_eivV", "t_pwr_dens=pwrDensV", "t_ant_dir=antDirV",
                             "t_azm_max_e=azmMaxV", "t_bmwdth=beamwdthV", "t_gain_type=gainTypeV",
                             "t_gain_max=gainMaxV", "t_ant_ref=antRefV", "t_elev=elevV",
                             "t_polar=polarV", "t_hgt_agl=hgtAglV", "t_dist_max=distMaxV",
                             "<RX_STATION>", "t_geo_type=MULTIPOINT", "</RX_STATION>"}));

    // T12: no power density and no polarization.
    open(NoticeType::T12);
    // The T12 list leaves out pwrDens and polar, and its expected text has no t_pwr_dens or
    // t_polar line.
    fillAntennaBoxes({"pwrtype", "pwrant", "radiated", "pwr_eiv", "antDir", "azmMax", "beamwdth",
                      "gainType", "gainMax", "antRef", "elev", "hgtAgl", "distMax"});
    // zone with no zone typed writes no area block, so only the keys are left.
    select({"zone"});
    EXPECT_EQ(body(), lines({"t_pwr_xyz=pwrtypeV", "t_pwr_ant=pwrantV", "t_pwr_dbw=radiatedV",
                             "t_pwr_eiv=pwr_eivV", "t_ant_dir=antDirV", "t_azm_max_e=azmMaxV",
                             "t_bmwdth=beamwdthV", "t_gain_type=gainTypeV", "t_gain_max=gainMaxV",
                             "t_ant_ref=antRefV", "t_elev=elevV", "t_hgt_agl=hgtAglV",
                             "t_dist_max=distMaxV"}));

    // Only the four power boxes are filled for T13, so its body is just those four keys.
    open(NoticeType::T13);
    fillAntennaBoxes({"pwrtype", "pwrant", "radiated", "pwr_eiv"});
    select({"zone"});
    EXPECT_EQ(body(), lines({"t_pwr_xyz=pwrtypeV", "t_pwr_ant=pwrantV", "t_pwr_dbw=radiatedV",
                             "t_pwr_eiv=pwr_eivV"}));

    // T14: the power keys and its two gain keys, and no area.
    open(NoticeType::T14);
    // Nothing is selected for T14; the untouched-section cases below show that T14 writes no area
    // block.
    fillAntennaBoxes({"pwrtype", "pwrant", "radiated", "pwr_eiv", "gainType", "gainMax"});
    EXPECT_EQ(body(),
              lines({"t_pwr_xyz=pwrtypeV", "t_pwr_ant=pwrantV", "t_pwr_dbw=radiatedV",
                     "t_pwr_eiv=pwr_eivV", "t_gain_type=gainTypeV", "t_gain_max=gainMaxV"}));
}

TEST_F(AntennaText, ValuesAreWrittenAsTheBoxesHoldThem) {
    open(NoticeType::T11);
    // The boxes are filled as elev, pwrtype, gainMax, yet the lines come out as pwrtype, gainMax,
    // elev, in key order.
    fill({{"elev", "  "}, {"pwrtype", "x"}, {"gainMax", "1.50"}});
    // "  " is written as it stands; only an exactly empty box is left out.
    EXPECT_EQ(body(), lines({"t_pwr_xyz=x", "t_gain_max=1.50", "t_elev=  "}));
    // Reading the section changes nothing: the same text again.
    EXPECT_EQ(body(), lines({"t_pwr_xyz=x", "t_gain_max=1.50", "t_elev=  "}));
    // Reading the section twice left the blanks in the box untouched.
    EXPECT_EQ(text("elev"), "  ");
}

TEST_F(AntennaText, RotationBlock) {
    // One rotation setting: the rot, max_fr and max_to texts and the whole body they should give.
    struct Case {
        const char* rot;
        const char* from;
        const char* to;
        std::string expected;
    };
    // The block appears as soon as any of the three texts is non-empty. rot never writes a key of
    // its own: "R" alone gives an empty block. With all three empty there is no block at all.
    const std::vector<Case> cases{
        {"", "", "200", lines({"<ROTATIONAL>", "t_azm_to=200", "</ROTATIONAL>"})},
        {"R", "", "", lines({"<ROTATIONAL>", "</ROTATIONAL>"})},
        {"R", "10", "350", lines({"<ROTATIONAL>", "t_azm_fr=10", "t_azm_to=350", "</ROTATIONAL>"})},
        {"", "10", "", lines({"<ROTATIONAL>", "t_azm_fr=10", "</ROTATIONAL>"})},
        {"", "", "", ""},
    };
    // T11 and T12 must give the same rotation text.
    for (NoticeType type : {NoticeType::T11, NoticeType::T12}) {
        for (const Case& c : cases) {
            // Names the type and the three inputs in any failure message.
            SCOPED_TRACE(std::string(common::typeText(type)) + " rot=" + c.rot + " from=" + c.from +
                         " to=" + c.to);
            open(type);
            // Zones chosen and none typed: the rotation block is all there is.
            select({type == NoticeType::T11 ? "Rpoint" : "zone"});
            // max_fr feeds t_azm_fr and max_to feeds t_azm_to; in the case "R","10","350" the
            // block holds both lines, with t_azm_fr first.
            fill({{"rot", c.rot}, {"max_fr", c.from}, {"max_to", c.to}});
            EXPECT_EQ(body(), c.expected);
        }
    }
}

// What each form writes when nothing is typed in its antenna section.
TEST_F(AntennaText, AnUntouchedSectionByGeometry) {
    // A type, the options selected in order, and the body they should give.
    struct Case {
        NoticeType type;
        std::vector<const char*> options;
        std::string expected;
    };
    // T12 writes this bare receiving circle even when nothing was typed or chosen.
    const std::string rxCircle = lines({"<RX_STATION>", "t_geo_type=CIRCLE", "</RX_STATION>"});
    // T13 writes the same circle as a transmitting station.
    const std::string txCircle = lines({"<TX_STATION>", "t_geo_type=CIRCLE", "</TX_STATION>"});
    // T11 writes nothing by default or for Rpoint. multipt gives an empty MULTIPOINT block, zone
    // gives nothing, and T14 has no area.
    const std::vector<Case> cases{
        {NoticeType::T11, {}, ""},
        {NoticeType::T11, {"Rpoint"}, ""},
        {NoticeType::T11,
         {"multipt"},
         lines({"<RX_STATION>", "t_geo_type=MULTIPOINT", "</RX_STATION>"})},
        {NoticeType::T12, {}, rxCircle},
        {NoticeType::T12, {"Rcircle"}, rxCircle},
        {NoticeType::T12, {"zone"}, ""},
        {NoticeType::T12,
         {"multipt"},
         lines({"<RX_STATION>", "t_geo_type=MULTIPOINT", "</RX_STATION>"})},
        // T13 without a choice takes the circle as T12 does.
        {NoticeType::T13, {}, txCircle},
        {NoticeType::T13, {"Tcircle"}, txCircle},
        {NoticeType::T13, {"zone"}, ""},
        {NoticeType::T14, {}, ""},
    };
    for (const Case& c : cases) {
        // Names the type and the first option, or "no option", in failures.
        SCOPED_TRACE(std::string(common::typeText(c.type)) + " " +
                     (c.options.empty() ? "no option" : c.options[0]));
        open(c.type);
        // select is called once per option, in list order.
        for (const char* option : c.options)
            select({option});
        EXPECT_EQ(body(), c.expected);
    }
}

TEST_F(AntennaText, T11StationsOfRowsOneToFive) {
    open(NoticeType::T11);
    // Row 2 has coordinates and a noise temperature but neither site nor country, and it yields no
    // station. Only rows 1, 3, 4 and 5, which have a site or a country, appear below.
    fill({// Row 1 complete.
          {"Rsite1", "NORTH"},
          {"Rctry1", "ABC"},
          {"RDeg1", "012"},
          {"RMin1", "05"},
          {"Rsec1", "30"},
          {"REW1", "e"},
          {"RLdeg1", "45"},
          {"RLMin1", "00"},
          {"RLsec1", "07"},
          {"RNS1", "S"},
          {"noisTmp1", "290"},
          // Row 2: coordinates and noise temperature but no site and no country.
          {"RDeg2", "001"},
          {"REW2", "W"},
          {"noisTmp2", "100"},
          // Row 3: a site name only.
          {"Rsite3", "EAST"},
          // Row 4: a country, degrees without a hemisphere letter, a latitude.
          {"Rctry4", "DEF"},
          {"RDeg4", "100"},
          {"RLdeg4", "5"},
          {"RNS4", "N"},
          {"noisTmp4", "50"},
          // Row 5: a hemisphere letter that is none.
          {"Rsite5", "WEST"},
          {"RDeg5", "010"},
          {"REW5", "X"}});
    // Row 1: "e" counts as east, so the longitude is "+" followed by 012, 05 and 30, which gives
    // +0120530; S makes the latitude -450007. Row 4 has no E or W, so it gets no longitude, and
    // its latitude of 5 with empty minutes and seconds gives +500. Row 5's X drops its longitude.
    // Within a station the keys run noise, site, country, longitude, latitude, geo type.
    EXPECT_EQ(
        body(),
        lines({"<RX_STATION>",     "t_noise_temp=290", "t_site_name=NORTH", "t_ctry=ABC",
               "t_long=+0120530",  "t_lat=-450007",    "t_geo_type=POINT",  "</RX_STATION>",
               "<RX_STATION>",     "t_site_name=EAST", "t_geo_type=POINT",  "</RX_STATION>",
               "<RX_STATION>",     "t_noise_temp=50",  "t_ctry=DEF",        "t_lat=+500",
               "t_geo_type=POINT", "</RX_STATION>",    "<RX_STATION>",      "t_site_name=WEST",
               "t_geo_type=POINT", "</RX_STATION>"}));
}

// Row 1 gives the first station, and the sixth-row stations follow it.
TEST_F(AntennaText, T11SixthRowStationsByListPosition) {
    open(NoticeType::T11);
    select({"Rpoint"});
    // Two sites, three countries: three stations, the third without a site.
    addEntries("Rsite6", {"SIX", "SEVEN"});
    addEntries("Rctry6", {"AAA", "BBB", "CCC"});
    // The fourth degree, 040, has no station to go with and is never written.
    addEntries("RDeg6", {"010", "020", "030", "040"});
    addEntries("RMin6", {"01"});
    addEntries("REW6", {"E", "W", "E", "E"});
    addEntries("RLdeg6", {"11"});
    addEntries("RNS6", {"N"});
    addEntries("noisTmp6", {"300", "305", "310"});
    // What stands in an edit line was never added.
    form->combo("Rsite6").setText("TYPED");
    form->combo("RDeg6").setText("099");
    fill({{"Rsite1", "ONE"}});
    // Empty minutes and seconds are written as 0.
    EXPECT_EQ(
        body(),
        lines({"<RX_STATION>",     "t_site_name=ONE",  "t_geo_type=POINT",  "</RX_STATION>",
               "<RX_STATION>",     "t_noise_temp=300", "t_site_name=SIX",   "t_ctry=AAA",
               "t_long=+010010",   "t_lat=+1100",      "t_geo_type=POINT",  "</RX_STATION>",
               "<RX_STATION>",     "t_noise_temp=305", "t_site_name=SEVEN", "t_ctry=BBB",
               "t_long=-02000",    "t_geo_type=POINT", "</RX_STATION>",     "<RX_STATION>",
               "t_noise_temp=310", "t_ctry=CCC",       "t_long=+03000",     "t_geo_type=POINT",
               "</RX_STATION>"}));
}

// Without any site or country entry, list coordinates give no station.
TEST_F(AntennaText, T11SixthRowWithOnlyCoordinatesGivesNoStation) {
    open(NoticeType::T11);
    addEntries("RDeg6", {"010"});
    addEntries("REW6", {"E"});
    // Text typed into the site combo's edit line does not make a station.
    form->combo("Rsite6").setText("TYPED BUT NOT ADDED");
    EXPECT_EQ(body(), "");
}

// multipt turns rows 1 to 6 into points of one receiving station.
TEST_F(AntennaText, T11MultipointFromRowsThenListPositions) {
    open(NoticeType::T11);
    select({"multipt"});
    // Only row 1's noise temperature is written (290; 999 is not), and row 1's site and country do
    // not appear in the multipoint text.
    fill({{"noisTmp1", "290"},
          {"noisTmp2", "999"},
          {"Rsite1", "HIDDEN"},
          {"Rctry1", "HID"},
          {"RDeg1", "001"},
          {"REW1", "E"},
          {"RLdeg1", "01"},
          {"RNS1", "N"},
          // Row 2 has no hemisphere letter: no point.
          {"RDeg2", "002"},
          // Row 3: a latitude only.
          {"RLdeg3", "03"},
          {"RNS3", "S"},
          {"RDeg4", "004"},
          {"REW4", "W"},
          {"RLdeg4", "04"},
          {"RNS4", "N"},
          {"RDeg5", "005"},
          {"REW5", "E"},
          {"RLdeg5", "05"},
          {"RNS5", "N"}});
    // The degree lists bound the row: three longitudes, two latitudes.
    addEntries("RDeg6", {"010", "020", "030"});
    // The fourth E has no degree to go with and adds no point.
    addEntries("REW6", {"E", "E", "E", "E"});
    addEntries("RLdeg6", {"10", "20"});
    addEntries("RNS6", {"N", "N"});
    // Site entries are not read in multipoint.
    addEntries("Rsite6", {"NOT", "WRITTEN"});
    // Row 3 gives a point with only a latitude (-0300); row 2's longitude has no hemisphere letter
    // and it has no latitude, so it gives no point. Then come the list points: 010 E/10 N, 020
    // E/20 N, and 030 E with no latitude.
    EXPECT_EQ(body(), lines({"<RX_STATION>",  "t_noise_temp=290", "t_geo_type=MULTIPOINT",
                             "<POINT>",       "t_long=+00100",    "t_lat=+0100",
                             "</POINT>",      "<POINT>",          "t_lat=-0300",
                             "</POINT>",      "<POINT>",          "t_long=-00400",
                             "t_lat=+0400",   "</POINT>",         "<POINT>",
                             "t_long=+00500", "t_lat=+0500",      "</POINT>",
                             "<POINT>",       "t_long=+01000",    "t_lat=+1000",
                             "</POINT>",      "<POINT>",          "t_long=+02000",
                             "t_lat=+2000",   "</POINT>",         "<POINT>",
                             "t_long=+03000", "</POINT>",         "</RX_STATION>"}));
}

TEST_F(AntennaText, T12ZonesMultipointAndCircle) {
    open(NoticeType::T12);
    // The zone, circle and row boxes are all filled at once; the option chosen decides which of
    // them are written.
    fill({{"Rzone3", "Z3"},
          {"Rzone7", "Z7"},
          {"Rzone24", "Z24"},
          {"Rradius", "50"},
          {"RCDeg", "010"},
          {"RCMin", "20"},
          {"RCsec", "30"},
          {"RCEW", "w"},
          {"RCLdeg", "40"},
          {"RCLMin", "50"},
          {"RCLsec", "59"},
          {"RCNS", "N"},
          {"RDeg1", "1"},
          {"REW1", "E"},
          {"RLdeg6", "6"},
          {"RNS6", "S"}});
    // Lowercase w gives a minus: 010, 20 and 30 give -0102030; 40, 50, 59 and N give +405059.
    const std::string circle = lines({"<RX_STATION>", "t_geo_type=CIRCLE", "t_radius=50",
                                      "t_long=-0102030", "t_lat=+405059", "</RX_STATION>"});
    // No option chosen yet: the circle.
    EXPECT_EQ(body(), circle);
    select({"Rcircle"});
    EXPECT_EQ(body(), circle);

    // Points of rows 1 to 6, without a noise temperature.
    select({"multipt"});
    // T12 points have no noise key. Row 1's 1 E gives +100, and row 6's 6 S gives the
    // latitude-only -600.
    EXPECT_EQ(body(), lines({"<RX_STATION>", "t_geo_type=MULTIPOINT", "<POINT>", "t_long=+100",
                             "</POINT>", "<POINT>", "t_lat=-600", "</POINT>", "</RX_STATION>"}));

    // One block per filled zone, in zone order; the rest is not written.
    select({"zone"});
    // Zones come out by zone number, 3, 7, 24, not as text, which would put 24 before 7; zones
    // left empty are skipped.
    EXPECT_EQ(body(), lines({"<RX_STATION>", "t_geo_type=ZONE", "t_zone_id=Z3", "</RX_STATION>",
                             "<RX_STATION>", "t_geo_type=ZONE", "t_zone_id=Z7", "</RX_STATION>",
                             "<RX_STATION>", "t_geo_type=ZONE", "t_zone_id=Z24", "</RX_STATION>"}));
}

TEST_F(AntennaText, T13ZonesAndCircleAreTransmittingStations) {
    open(NoticeType::T13);
    fill({{"pwrtype", "X"},
          {"Rzone1", "ZA"},
          {"Rzone6", "A ZONE OF THIRTY CHARACTERS.."},
          {"Rradius", "25"},
          {"RCEW", "E"}});
    // With only E for the hemisphere, the empty degrees, minutes and seconds are each written as
    // 0, giving +000. The empty N/S gives no latitude.
    const std::string circle = lines({"t_pwr_xyz=X", "<TX_STATION>", "t_geo_type=CIRCLE",
                                      "t_radius=25", "t_long=+000", "</TX_STATION>"});
    EXPECT_EQ(body(), circle);
    select({"Tcircle"});
    EXPECT_EQ(body(), circle);
    select({"zone"});
    // A zone name of thirty characters is written whole.
    EXPECT_EQ(body(), lines({"t_pwr_xyz=X", "<TX_STATION>", "t_geo_type=ZONE", "t_zone_id=ZA",
                             "</TX_STATION>", "<TX_STATION>", "t_geo_type=ZONE",
                             "t_zone_id=A ZONE OF THIRTY CHARACTERS..", "</TX_STATION>"}));
}

TEST(AreaBlocks, EmptyBlocksAreNoBlocks) {
    // With the first two arguments empty, fillPoint writes nothing, even with coordinates and a
    // noise temperature.
    EXPECT_EQ(writer::fillPoint("", "", "+1", "+2", "290"), "");
    EXPECT_EQ(writer::fillMulti("", ""), "");
    EXPECT_EQ(writer::fillZone(NoticeType::T12, ""), "");
    EXPECT_EQ(writer::fillZone(NoticeType::T13, ""), "");
    // A blank is no empty text.
    EXPECT_EQ(writer::fillPoint(" ", "", "", "", ""),
              lines({"<RX_STATION>", "t_site_name= ", "t_geo_type=POINT", "</RX_STATION>"}));
    // fillMulti writes a point from its second argument alone.
    EXPECT_EQ(writer::fillMulti("", "-1"), lines({"<POINT>", "t_lat=-1", "</POINT>"}));
    EXPECT_EQ(writer::fillZone(NoticeType::T12, " "),
              lines({"<RX_STATION>", "t_geo_type=ZONE", "t_zone_id= ", "</RX_STATION>"}));
}

} // namespace
