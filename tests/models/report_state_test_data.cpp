#include "report_state_test_data.h"

ReportState fullReportState() {
    ReportState s = ReportState::blank();
    s.name = "  Layla Haddad ";
    s.nameAr = "ليلى حداد";
    s.age = "34";
    s.gender = "Female";
    s.handedness = "Left";
    s.eyes = "Closed and Open";
    s.date = "2026-03-14";
    s.assessment = "Follow-up QEEG";
    s.keyFindings[0] = s.keyFindings[4] = true;
    s.focusAreas[2] = s.focusAreas[10] = true;
    s.customKeyFindings = {{"Elevated frontal theta", "", true, "ارتفاع ثيتا الجبهية", ""}};
    s.customFocusAreas = {{"Evening rumination", "note", false, "", "ملاحظة"}};
    s.customRecommendations = {{"Morning light", "Ten minutes outdoors after waking.", true,
                                "ضوء الصباح", "عشر دقائق في الهواء الطلق بعد الاستيقاظ."}};
    s.customBenefits = {{"Calmer evenings", "", true, "", ""}};
    s.maps[1].name = "eo.png";
    s.maps[1].image = MapImage{"data:image/png;base64,iVBORw0KGgo=", 400, 300};
    s.maps.append({"Coherence", "", std::nullopt});
    s.bands[0] = {"Increased", {true, false, false, false, false, false, false, false, true}};
    s.bands[2].level = "Within normal limits";
    s.links["asym"] = {"left", {false, false, false, false, false, true, false, false, false}};
    s.links["phase"].level = "delayed";
    s.dims[0] = {3, "Fatigue after lunch", "تعب بعد الغداء"};
    s.dims[5] = {9, "", ""};
    s.recommendations[1] = true;
    s.summary = "Overall **good** progress.\nSecond line";
    s.summaryRich =
        R"({"ops":[{"insert":"Overall "},{"insert":"good","attributes":{"bold":true}},{"insert":"\n"}]})";
    s.summaryAr = "تقدم جيد";
    s.summaryRichAr =
        R"({"ops":[{"insert":"تقدم جيد"},{"insert":"\n","attributes":{"direction":"rtl"}}]})";
    s.benefits[3] = true;
    s.sessions = "24 Sessions";
    s.customSessions = "24 Sessions";
    s.approach = 2;
    s.signer = "Dr Example";
    s.role = "Clinical Lead";
    s.signerAr = "د. مثال";
    s.roleAr = "المسؤول السريري";
    s.signature = SigImage{"data:image/png;base64,iVBORw0KGgo=", "sig.png"};
    return s;
}
