// The notice text of each form: every key in the type's order from its own box,
// the intent and provision lines, the area types of T14, the remarks and the
// coordination block.
#include "writer/notice_text.hpp"
#include "writer_fixture.hpp"

#include <gtest/gtest.h>

using namespace vek;
using common::NoticeType;

namespace {

// The WriterFixture base supplies open, fill, select and the form; the helpers here build the box
// values and the expected text that each test compares against.
class NoticeKeys : public test::WriterFixture, public ::testing::Test {
protected:
    // Every notice box of the T11, T12 and T13 forms holding its own value.
    void fillSharedBoxes() {
        // Each value can be traced to one written line. trgFreq 150 with Unit k comes out as
        // t_trg_freq_assgn=0.15, and freq 1.005 with Units1 G comes out as t_freq_assgn=1005, so
        // both land on the same scale. Date parts keep their digits as typed, giving 2002-4-26
        // with no padding.
        fill({{"dNtcYY", "2002"},
              {"dNtcMM", "4"},
              {"dNtcDD", "26"},
              {"admRefID", "REF1"},
              {"trgadmRefID", "OLD1"},
              {"trgFreq", "150"},
              {"Unit", "k"},
              {"trgStnCls", "FB"},
              {"trgBdwdth", "8K50"},
              {"trgOphhFr", "0600"},
              {"trgOphhTo", "1800"},
              {"trgDeg", "10"},
              {"trgMin", "05"},
              {"trgsec", "30"},
              {"EW", "W"},
              {"trgLdeg", "45"},
              {"trgLMin", "00"},
              {"trgLsec", "07"},
              {"NS", "N"},
              {"freq", "1.005"},
              {"Units1", "G"},
              {"freqCarr", "100.5"},
              {"Units2", "m"},
              {"stnCls", "FX"},
              {"natSrv1", "CV"},
              {"natSrv2", "CP"},
              {"emi", "F3E"},
              {"bdwdth", "16K0"},
              {"ophhFr", "800"},
              {"ophhTo", "2400"},
              {"dUseDD", "1"},
              {"dUseMM", "1"},
              {"dUseYY", "2003"},
              {"deg", "12"},
              {"min", "34"},
              {"sec", "56"},
              {"EW1", "E"},
              {"Ldeg", "1"},
              {"LMin", "2"},
              {"Lsec", "3"},
              {"NS1", "S"},
              {"opAgcy1", "AG1"},
              {"opAgcy2", "AG2"},
              {"addr_cde", "A"}});
    }
    // The station boxes are filled for T11 and T12 only. T13 fills just siteName and ctry itself,
    // so its text has no call sign, station id or altitude line.
    void fillStationBoxes() {
        fill({{"callSign1", "CALL1"},
              {"callSign2", "CALL2"},
              {"stateID", "ST1"},
              {"siteName", "SITE"},
              {"ctry", "XYZ"},
              {"st_Alt", "100"}});
    }

    // Builds the expected text. Every line, the last included, ends in CR LF, as each key line the
    // writer produces does.
    std::string lines(std::initializer_list<const char*> keyLines) {
        std::string text;
        for (const char* line : keyLines)
            text += std::string(line) + "\r\n";
        return text;
    }
};

// Sets every box T11 writes and checks the full key order. The target lines (t_trg_*) come before
// the assignment's own lines. Each nat_srv, call sign and operating agency box gives its own
// repeated key. The boxes filled only here add t_trg_op_cls, t_op_cls, t_freq_dev and t_energy_dsp
// at fixed places in that order.
TEST_F(NoticeKeys, T11WritesEveryKeyInItsOrder) {
    open(NoticeType::T11);
    fillSharedBoxes();
    fillStationBoxes();
    fill({{"trgEmi", "A1A"},
          {"trgOpCls", "C"},
          {"clsOp", "B"},
          {"freqDev", "5"},
          {"engDisp", "10"}});
    // Int_Mod gives t_action=MODIFY. Prov2 gives the Req_agrt fragment with t_prov=RR9.21. Re_Sub
    // turns t_is_resub to TRUE.
    select({"Int_Mod", "Prov2", "Re_Sub"});
    // A coordinate is its degrees, minutes and seconds joined as typed, with a sign taken from its
    // letter. 10, 05, 30 with W gives -100530, while 1, 2, 3 with S gives -123 with no padding.
    // Hours typed as 0600 or 800 both come out as hh:mm, that is 06:00 and 08:00.
    EXPECT_EQ(writer::fillNtcVal(*form), lines({"t_d_adm_ntc=2002-4-26", "t_action=MODIFY",
                                                "t_fragment=Req_agrt",   "t_prov=RR9.21",
                                                "t_is_resub=TRUE",       "t_adm_ref_id=REF1",
                                                "t_trg_adm_ref_id=OLD1", "t_trg_freq_assgn=0.15",
                                                "t_trg_stn_cls=FB",      "t_trg_emi_cls=A1A",
                                                "t_trg_bdwdth_cde=8K50", "t_trg_op_cls=C",
                                                "t_trg_op_hh_fr=06:00",  "t_trg_op_hh_to=18:00",
                                                "t_trg_long=-100530",    "t_trg_lat=+450007",
                                                "t_freq_assgn=1005",     "t_freq_carr=100.5",
                                                "t_stn_cls=FX",          "t_nat_srv=CV",
                                                "t_nat_srv=CP",          "t_emi_cls=F3E",
                                                "t_bdwdth_cde=16K0",     "t_op_cls=B",
                                                "t_op_hh_fr=08:00",      "t_op_hh_to=24:00",
                                                "t_freq_dev=5",          "t_energy_dsp=10",
                                                "t_d_inuse=2003-1-1",    "t_call_sign=CALL1",
                                                "t_call_sign=CALL2",     "t_station_id=ST1",
                                                "t_site_name=SITE",      "t_ctry=XYZ",
                                                "t_long=+123456",        "t_lat=-123",
                                                "t_site_alt=100",        "t_op_agcy=AG1",
                                                "t_op_agcy=AG2",         "t_addr_code=A"}));
}

// In T12 the provision option prov4 sets both the fragment and t_prov to GE85N. Without Re_Sub the
// resubmission line is still written, as FALSE.
TEST_F(NoticeKeys, T12WritesEveryKeyInItsOrder) {
    open(NoticeType::T12);
    fillSharedBoxes();
    fillStationBoxes();
    // Only the target emission is added to the shared and station boxes. So no operating class,
    // frequency deviation or energy line appears.
    fill({{"trgEmi", "A1A"}});
    select({"Int_Add", "prov4"});
    EXPECT_EQ(writer::fillNtcVal(*form), lines({"t_d_adm_ntc=2002-4-26", "t_action=ADD",
                                                "t_fragment=GE85N",      "t_prov=GE85N",
                                                "t_is_resub=FALSE",      "t_adm_ref_id=REF1",
                                                "t_trg_adm_ref_id=OLD1", "t_trg_freq_assgn=0.15",
                                                "t_trg_stn_cls=FB",      "t_trg_emi_cls=A1A",
                                                "t_trg_bdwdth_cde=8K50", "t_trg_op_hh_fr=06:00",
                                                "t_trg_op_hh_to=18:00",  "t_trg_long=-100530",
                                                "t_trg_lat=+450007",     "t_freq_assgn=1005",
                                                "t_freq_carr=100.5",     "t_stn_cls=FX",
                                                "t_nat_srv=CV",          "t_nat_srv=CP",
                                                "t_emi_cls=F3E",         "t_bdwdth_cde=16K0",
                                                "t_op_hh_fr=08:00",      "t_op_hh_to=24:00",
                                                "t_d_inuse=2003-1-1",    "t_call_sign=CALL1",
                                                "t_call_sign=CALL2",     "t_station_id=ST1",
                                                "t_site_name=SITE",      "t_ctry=XYZ",
                                                "t_long=+123456",        "t_lat=-123",
                                                "t_site_alt=100",        "t_op_agcy=AG1",
                                                "t_op_agcy=AG2",         "t_addr_code=A"}));
}

// For a withdrawal T13 writes no t_prov or t_is_resub line. Without the station boxes the text
// goes straight from t_d_inuse to t_site_name and has no t_site_alt.
TEST_F(NoticeKeys, T13WritesEveryKeyInItsOrder) {
    open(NoticeType::T13);
    fillSharedBoxes();
    fill({{"trgEmi", "A1A"}, {"siteName", "SITE"}, {"ctry", "XYZ"}});
    select({"Int_Wdraw", "Prov1"});
    EXPECT_EQ(writer::fillNtcVal(*form), lines({"t_d_adm_ntc=2002-4-26",
                                                "t_action=WITHDRAW",
                                                "t_fragment=NTFD_RR",
                                                "t_adm_ref_id=REF1",
                                                "t_trg_adm_ref_id=OLD1",
                                                "t_trg_freq_assgn=0.15",
                                                "t_trg_stn_cls=FB",
                                                "t_trg_emi_cls=A1A",
                                                "t_trg_bdwdth_cde=8K50",
                                                "t_trg_op_hh_fr=06:00",
                                                "t_trg_op_hh_to=18:00",
                                                "t_trg_long=-100530",
                                                "t_trg_lat=+450007",
                                                "t_freq_assgn=1005",
                                                "t_freq_carr=100.5",
                                                "t_stn_cls=FX",
                                                "t_nat_srv=CV",
                                                "t_nat_srv=CP",
                                                "t_emi_cls=F3E",
                                                "t_bdwdth_cde=16K0",
                                                "t_op_hh_fr=08:00",
                                                "t_op_hh_to=24:00",
                                                "t_d_inuse=2003-1-1",
                                                "t_site_name=SITE",
                                                "t_ctry=XYZ",
                                                "t_long=+123456",
                                                "t_lat=-123",
                                                "t_op_agcy=AG1",
                                                "t_op_agcy=AG2",
                                                "t_addr_code=A"}));
}

// T14 has no provision option. t_prov=RR11.17 follows from the intent alone and is written before
// t_fragment, the reverse of the order in the other forms.
TEST_F(NoticeKeys, T14WritesEveryKeyInItsOrder) {
    open(NoticeType::T14);
    fillSharedBoxes();
    // trgZoneID and zoneID each give a geo_type=ZONE line ahead of their zone id. The coordinates
    // are still written after them, and t_radius comes last in the assignment's area, after t_lat.
    fill({{"trgEmi", "A1A"}, {"trgZoneID", "ZA"}, {"zoneID", "ZB"}, {"radius", "25"}});
    select({"Int_Mod"});
    EXPECT_EQ(writer::fillNtcVal(*form),
              lines({"t_d_adm_ntc=2002-4-26", "t_action=MODIFY",      "t_prov=RR11.17",
                     "t_fragment=NTFD_RR",    "t_adm_ref_id=REF1",    "t_trg_adm_ref_id=OLD1",
                     "t_trg_freq_assgn=0.15", "t_trg_stn_cls=FB",     "t_trg_emi_cls=A1A",
                     "t_trg_bdwdth_cde=8K50", "t_trg_op_hh_fr=06:00", "t_trg_op_hh_to=18:00",
                     "t_trg_geo_type=ZONE",   "t_trg_zone_id=ZA",     "t_trg_long=-100530",
                     "t_trg_lat=+450007",     "t_freq_assgn=1005",    "t_freq_carr=100.5",
                     "t_stn_cls=FX",          "t_nat_srv=CV",         "t_nat_srv=CP",
                     "t_emi_cls=F3E",         "t_bdwdth_cde=16K0",    "t_op_hh_fr=08:00",
                     "t_op_hh_to=24:00",      "t_d_inuse=2003-1-1",   "t_geo_type=ZONE",
                     "t_zone_id=ZB",          "t_long=+123456",       "t_lat=-123",
                     "t_radius=25",           "t_op_agcy=AG1",        "t_op_agcy=AG2",
                     "t_addr_code=A"}));
}

// The intent, provision and resubmission lines by type, intent and options.
TEST_F(NoticeKeys, IntentAndProvisionLines) {
    // Each row holds the form type, the options switched on after opening, and the exact text
    // expected when nothing else is filled.
    struct Case {
        NoticeType type;
        std::vector<const char*> options;
        const char* expected;
    };
    // For T11 to T13, ADD and MODIFY write t_is_resub, and they write t_prov only when a provision
    // is chosen. For example, Int_Mod with Re_Sub alone gives just the action and TRUE. SUPPRESS
    // and WITHDRAW write only the action and fragment, even with Re_Sub. A provision without an
    // intent writes the fragment alone. Prov1 maps to RR11.2 in T11 and T12 but to RR11.9 in T13.
    // T14 never writes t_is_resub and always writes its fragment.
    const Case cases[] = {
        {NoticeType::T11,
         {"Int_Add", "Prov1"},
         "t_action=ADD\r\nt_fragment=NTFD_RR\r\nt_prov=RR11.2\r\nt_is_resub=FALSE\r\n"},
        {NoticeType::T11,
         {"Int_Mod", "Prov2", "FirstNtf"},
         "t_action=MODIFY\r\nt_fragment=Req_agrt\r\nt_prov=RR9.21\r\nt_is_resub=FALSE\r\n"},
        {NoticeType::T11, {"Int_Mod", "Re_Sub"}, "t_action=MODIFY\r\nt_is_resub=TRUE\r\n"},
        {NoticeType::T11,
         {"Int_Sup", "Prov2", "Re_Sub"},
         "t_action=SUPPRESS\r\nt_fragment=Req_agrt\r\n"},
        {NoticeType::T11, {"Prov1"}, "t_fragment=NTFD_RR\r\n"},
        {NoticeType::T12,
         {"Int_Add", "prov4"},
         "t_action=ADD\r\nt_fragment=GE85N\r\nt_prov=GE85N\r\nt_is_resub=FALSE\r\n"},
        {NoticeType::T12, {"Int_Wdraw", "prov4"}, "t_action=WITHDRAW\r\nt_fragment=GE85N\r\n"},
        {NoticeType::T12,
         {"Int_Mod", "Prov1"},
         "t_action=MODIFY\r\nt_fragment=NTFD_RR\r\nt_prov=RR11.2\r\nt_is_resub=FALSE\r\n"},
        {NoticeType::T13,
         {"Int_Add", "Prov1", "Re_Sub"},
         "t_action=ADD\r\nt_fragment=NTFD_RR\r\nt_prov=RR11.9\r\nt_is_resub=TRUE\r\n"},
        {NoticeType::T13, {"Int_Sup", "Prov1"}, "t_action=SUPPRESS\r\nt_fragment=NTFD_RR\r\n"},
        {NoticeType::T14, {"Int_Add"}, "t_action=ADD\r\nt_prov=RR11.17\r\nt_fragment=NTFD_RR\r\n"},
        {NoticeType::T14, {"Int_Wdraw"}, "t_action=WITHDRAW\r\nt_fragment=NTFD_RR\r\n"},
        {NoticeType::T14, {}, "t_fragment=NTFD_RR\r\n"},
    };
    // Each row opens the form again, so options from an earlier row do not carry over.
    for (const Case& c : cases) {
        open(c.type);
        // Clears the station class so that no t_stn_cls line joins the expected text.
        form->setText("stnCls", "");
        for (const char* option : c.options)
            form->option(option).setValue(true);
        // The streamed type and option count identify which row failed.
        EXPECT_EQ(writer::fillNtcVal(*form), c.expected)
            << common::typeText(c.type) << " " << c.options.size();
    }
}

// Changes one group of area boxes at a time on the same form and reads only the key lines after
// each change.
TEST_F(NoticeKeys, T14AreaTypes) {
    open(NoticeType::T14);
    // A zone wins over the circle; the position lines follow by their own rows.
    fill({{"zoneID", "ABC"}, {"deg", "5"}, {"EW1", "E"}, {"radius", "9"}});
    // deg 5 with E and empty minute and second boxes comes out as +500, each empty part written as
    // 0. The zone wins, so geo_type is ZONE, yet t_long and t_radius are still written from their
    // own boxes.
    EXPECT_EQ(writer::noticeKeyLines(*form), lines({"t_fragment=NTFD_RR", "t_geo_type=ZONE",
                                                    "t_zone_id=ABC", "t_long=+500", "t_radius=9"}));
    // Any position box makes a circle, even one that writes no coordinate.
    fill({{"zoneID", ""}, {"EW1", ""}, {"radius", ""}});
    // deg still holds 5, but without its letter no t_long line is written. That one filled
    // position box is still enough to make the area a CIRCLE.
    EXPECT_EQ(writer::noticeKeyLines(*form), lines({"t_fragment=NTFD_RR", "t_geo_type=CIRCLE"}));
    // The same rule holds for the target. A lone target latitude second with no NS letter gives
    // t_trg_geo_type=CIRCLE and no coordinate line.
    fill({{"deg", ""}, {"trgLsec", "3"}});
    EXPECT_EQ(writer::noticeKeyLines(*form),
              lines({"t_fragment=NTFD_RR", "t_trg_geo_type=CIRCLE"}));
    // With every area box empty no geo_type line is written, but the fragment line stays.
    fill({{"trgLsec", ""}});
    EXPECT_EQ(writer::noticeKeyLines(*form), lines({"t_fragment=NTFD_RR"}));
}

// A value is written only when it is whole: a date without its day and a coordinate without its
// letter write nothing. Single boxes such as natSrv2 or ophhTo each write their own line.
TEST_F(NoticeKeys, EmptyAndPartialValuesWriteNoLine) {
    open(NoticeType::T11);
    form->setText("stnCls", "");
    // A partial date, a coordinate without its letter and an empty hours box.
    fill({{"dUseYY", "2002"},
          {"dUseMM", "4"},
          {"deg", "12"},
          {"natSrv2", "CV"},
          {"ophhTo", "0800"},
          {"siteName", " "}});
    // A site name of one blank is written as typed, so a blank does not count as empty.
    EXPECT_EQ(writer::fillNtcVal(*form),
              lines({"t_nat_srv=CV", "t_op_hh_to=08:00", "t_site_name= "}));
}

// For every notice type the remarks come before any key line, and each LF inside them is written
// as CR LF. Only T14 puts a line, its fragment, between the remarks and the keys.
TEST_F(NoticeKeys, RemarksComeFirstInEveryTypeWithCrLfLineEnds) {
    for (NoticeType type : common::kNoticeTypes) {
        open(type);
        // The station class is cleared so that natSrv1 gives the only key line after the remarks.
        fill({{"stnCls", ""}, {"TxtRemarks", "first line\nsecond line"}, {"natSrv1", "CV"}});
        // fillNtcVal returns an optional. value() throws std::bad_optional_access if no text came
        // back, which fails the check.
        std::string text = writer::fillNtcVal(*form).value();
        std::string expected = "first line\r\nsecond line\r\n";
        if (type == NoticeType::T14) expected += "t_fragment=NTFD_RR\r\n";
        expected += "t_nat_srv=CV\r\n";
        EXPECT_EQ(text, expected) << common::typeText(type);
    }
}

// The coordination block appears only when some cAdm box holds a name. Its t_adm lines follow the
// numbered boxes.
TEST_F(NoticeKeys, CoordinationBlockOpensForAnyCoordinatedAdministration) {
    open(NoticeType::T12);
    form->setText("stnCls", "");
    // With the station class cleared and nothing else filled, the whole text is empty.
    EXPECT_EQ(writer::fillNtcVal(*form), "");
    // One typed past an empty first box is not lost.
    fill({{"cAdm3", "F"}});
    EXPECT_EQ(writer::fillNtcVal(*form), lines({"<COORD>", "t_adm=F", "</COORD>"}));
    // A repeated name is written twice, and an emptied box writes nothing. cAdm13 is still read,
    // and the lines come in box order 1, 5, 13.
    fill({{"cAdm1", "ABC"}, {"cAdm3", ""}, {"cAdm5", "ABC"}, {"cAdm13", "ZZZ"}});
    EXPECT_EQ(writer::fillNtcVal(*form),
              lines({"<COORD>", "t_adm=ABC", "t_adm=ABC", "t_adm=ZZZ", "</COORD>"}));
}

// Antenna text held in the form state is added after the key lines and after the coordination
// block.
TEST_F(NoticeKeys, PendingAntennaSectionsFollowTheCoordinationBlock) {
    open(NoticeType::T13);
    fill({{"addr_cde", "A"}, {"cAdm2", "B"}});
    // The text is already in CR LF form, so it is expected back line for line, unchanged.
    form->state.pendingAntennaText = "<ANTENNA>\r\nt_pwr_xyz=X\r\n</ANTENNA>\r\n";
    EXPECT_EQ(writer::fillNtcVal(*form), lines({"t_addr_code=A", "<COORD>", "t_adm=B", "</COORD>",
                                                "<ANTENNA>", "t_pwr_xyz=X", "</ANTENNA>"}));
}

} // namespace
