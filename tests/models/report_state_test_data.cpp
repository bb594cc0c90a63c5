/*
 * Builds one densely filled report for tests to use as input. It starts from ReportState::blank()
 * and overwrites parts of it, so whatever is not assigned here keeps its blank value. The indexed
 * writes need blank() to supply enough entries already, for example at least eleven focusAreas for
 * index 10.
 */
#include "report_state_test_data.h"

using namespace Qt::StringLiterals;

ReportState fullReportState() {
    ReportState s = ReportState::blank();
    s.name = u"  Layla Haddad "_s;
    s.nameAr = u"ليلى حداد"_s;
    s.age = u"34"_s;
    s.gender = u"Female"_s;
    s.handedness = u"Left"_s;
    s.eyes = u"Closed and Open"_s;
    s.date = u"2026-03-14"_s;
    s.assessment = u"Follow-up QEEG"_s;
    s.keyFindings[0] = s.keyFindings[4] = true;
    s.focusAreas[2] = s.focusAreas[10] = true;
    // The four custom lists fill their items differently: here an Arabic title without notes, next
    // an Arabic note without an Arabic title, then every text, then the first text alone.
    s.customKeyFindings = {
        {u"Elevated frontal theta"_s, u""_s, true, u"ارتفاع ثيتا الجبهية"_s, u""_s}};
    s.customFocusAreas = {{u"Evening rumination"_s, u"note"_s, false, u""_s, u"ملاحظة"_s}};
    s.customRecommendations = {{u"Morning light"_s, u"Ten minutes outdoors after waking."_s, true,
                                u"ضوء الصباح"_s, u"عشر دقائق في الهواء الطلق بعد الاستيقاظ."_s}};
    s.customBenefits = {{u"Calmer evenings"_s, u""_s, true, u""_s, u""_s}};
    s.maps[1].name = u"eo.png"_s;
    s.maps[1].image = MapImage{u"data:image/png;base64,iVBORw0KGgo="_s, 400, 300};
    s.maps.append({u"Coherence"_s, u""_s, std::nullopt});
    // With the first and last of the nine flags set, a shifted or shortened list shows.
    s.bands[0] = {u"Increased"_s, {true, false, false, false, false, false, false, false, true}};
    s.bands[2].level = u"Within normal limits"_s;
    s.links[u"asym"_s] = {u"left"_s,
                          {false, false, false, false, false, true, false, false, false}};
    s.links[u"phase"_s].level = u"delayed"_s;
    s.dims[0] = {3, u"Fatigue after lunch"_s, u"تعب بعد الغداء"_s};
    s.dims[5] = {9, u""_s, u""_s};
    s.recommendations[1] = true;
    s.summary = u"Overall **good** progress.\nSecond line"_s;
    // This text lacks the word "progress" and the second line of summary, so mixing up the two
    // fields is visible.
    s.summaryRich =
        uR"({"ops":[{"insert":"Overall "},{"insert":"good","attributes":{"bold":true}},{"insert":"\n"}]})"_s;
    s.summaryAr = u"تقدم جيد"_s;
    s.summaryRichAr =
        uR"({"ops":[{"insert":"تقدم جيد"},{"insert":"\n","attributes":{"direction":"rtl"}}]})"_s;
    s.benefits[3] = true;
    s.sessions = u"24 Sessions"_s;
    s.customSessions = u"24 Sessions"_s;
    s.approach = 2;
    s.signer = u"Dr Example"_s;
    s.role = u"Clinical Lead"_s;
    s.signerAr = u"د. مثال"_s;
    s.roleAr = u"المسؤول السريري"_s;
    s.signature = SigImage{u"data:image/png;base64,iVBORw0KGgo="_s, u"sig.png"_s};
    return s;
}
