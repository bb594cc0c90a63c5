/*
 * Tests the signature picture and the signer's names, from the widgets to the report in the model.
 * A signature file is drawn on the spot, handed to the scripted dialog and picked with a click on
 * the slot. Decoding runs on a worker, so the tests wait for the report, the toast or the shown
 * size to change. The text fields update the report as they are edited and are checked without
 * waiting.
 */
#include "ui/form/sign_off_section.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <cmath>

#include "models/report_state.h"
#include "ui/form/arabic_field.h"
#include "ui/form/signature_slot.h"
#include "ui/form/summary_form_fixture.h"
#include "ui/toast.h"

namespace {

const QString kDefaultCaption = QStringLiteral("Default signature — click to replace");

// The lookups run again on each call, so after a change of tab they give the widgets of the form
// shown then, not those of the earlier one.
class SignOff : public SummaryFormTest {
protected:
    SignOffSection* signOff() const { return section<SignOffSection>(); }
    SignatureSlot* slot() const { return signOff()->signatureSlot(); }
    // A signature-like picture saved as `name` in the test folder.
    QString signatureFile(const QString& name, QSize size = QSize(420, 140)) const {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the background is painted before the line.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::darkBlue, 6));
        painter.drawLine(20, size.height() - 30, size.width() - 20, 30);
        painter.end();
        const QString path = shell.path(name);
        // The format follows from the ending of `name`, so it must be one that Qt can write, such
        // as ".png".
        EXPECT_TRUE(image.save(path));
        return path;
    }
    void clickPicture() {
        // The click goes to the slot at the picture's centre, because the slot is what reacts to
        // it.
        QTest::mouseClick(slot(), Qt::LeftButton, {}, slot()->picture()->geometry().center());
    }
    bool showsPicture() const { return !slot()->picture()->pixmap().isNull(); }
    // The size is taken in device-independent pixels, so the expected numbers hold at any display
    // scale.
    QSizeF shownSize() const { return slot()->picture()->pixmap().deviceIndependentSize(); }
};

TEST_F(SignOff, PickedSignatureReplacesTheDefaultUntilReset) {
    // Even the default picture is not there at once; its size is noted below to recognise it after
    // the reset.
    ASSERT_TRUE(waitUntil([&] { return showsPicture(); }));
    EXPECT_EQ(slot()->caption()->text(), kDefaultCaption);
    EXPECT_FALSE(slot()->removeButton()->isVisible());
    EXPECT_EQ(shownSize().height(), 58);
    const QSizeF defaultSize = shownSize();

    shell.dialogs.pick(signatureFile(QStringLiteral("my signature.png")));
    clickPicture();
    ASSERT_TRUE(waitUntil([&] { return report().signature.has_value(); }));
    EXPECT_EQ(report().signature->name, QStringLiteral("my signature.png"));
    EXPECT_TRUE(report().signature->url.startsWith(QStringLiteral("data:image/png;base64,")));
    EXPECT_EQ(slot()->caption()->text(), QStringLiteral("my signature.png"));
    EXPECT_TRUE(slot()->removeButton()->isVisible());
    EXPECT_EQ(slot()->removeButton()->toolTip(), QStringLiteral("Use the default signature"));
    // 420 x 140 shown 58 high, in place of the default picture.
    EXPECT_TRUE(waitUntil([&] { return std::abs(shownSize().width() - 174) <= 1; }));
    // The width follows from the fixed height: 420 x 58 / 140 = 174. The pixel of tolerance above
    // allows for rounding.
    EXPECT_EQ(shownSize().height(), 58);

    // A cancelled dialog changes nothing; nor does a file that is no picture, which says why.
    const SigImage picked = *report().signature;
    shell.dialogs.cancel();
    // This click lands on the caption and not on the picture; it opens the dialog too, as the
    // count of three below confirms.
    QTest::mouseClick(slot(), Qt::LeftButton, {}, slot()->caption()->geometry().center());
    QFile broken(shell.path(QStringLiteral("broken.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The content starts as a PNG does but goes on as plain text, so neither the file's ending nor
    // its first bytes are enough to be accepted.
    broken.write("\x89PNG not really");
    broken.close();
    shell.dialogs.pick(broken.fileName());
    clickPicture();
    ASSERT_TRUE(waitUntil([&] { return shell.toast() != nullptr; }));
    EXPECT_EQ(shell.toast()->kind(), ToastKind::error);
    EXPECT_TRUE(
        shell.toast()->message().startsWith(QStringLiteral("That file could not be opened: ")))
        << shell.toast()->message().toStdString();
    // One comparison covers both attempts: the signature must be the one picked before the
    // cancelled dialog and the broken file.
    EXPECT_EQ(report().signature, picked);
    // One dialog each for the picked, the cancelled and the broken file.
    EXPECT_EQ(shell.dialogs.shown().size(), 3);

    QTest::mouseClick(slot()->removeButton(), Qt::LeftButton);
    EXPECT_FALSE(report().signature.has_value());
    EXPECT_EQ(slot()->caption()->text(), kDefaultCaption);
    EXPECT_FALSE(slot()->removeButton()->isVisible());
    // The default picture returns a little later than the report changes, so its size is waited
    // for.
    EXPECT_TRUE(waitUntil([&] { return shownSize() == defaultSize; }));
}

TEST_F(SignOff, SignaturePickedForADocumentGoesToThatDocument) {
    QTest::keyClicks(signOff()->signerInput(), QStringLiteral(" Jr"));
    // The id is kept now, because `activeId()` and `report()` follow the active tab and will mean
    // the new document after the switch.
    const QString first = activeId();
    shell.dialogs.pick(signatureFile(QStringLiteral("first.png")));
    clickPicture();
    // The picture decodes on a worker; the user moves to another tab meanwhile.
    shell.model->newReport();
    const QString second = activeId();
    ASSERT_NE(first, second);
    ASSERT_TRUE(
        waitUntil([&] { return shell.model->findDoc(first)->state.signature.has_value(); }));
    EXPECT_EQ(shell.model->findDoc(first)->state.signature->name, QStringLiteral("first.png"));
    EXPECT_TRUE(shell.model->findDoc(first)->dirty);
    // The tab that was active when the picture arrived must not receive it.
    EXPECT_FALSE(report().signature.has_value());
}

TEST_F(SignOff, SignerIsRequiredAndNamesReachTheReport) {
    QLineEdit* signer = signOff()->signerInput();
    // The form starts with a signer filled in, so the outline appears only once the field is
    // emptied.
    EXPECT_FALSE(signer->text().isEmpty());
    EXPECT_FALSE(signer->property("required").toBool());
    clear(signer);
    EXPECT_EQ(report().signer, QString());
    EXPECT_TRUE(signer->property("required").toBool());
    EXPECT_EQ(form()->card(QStringLiteral("Sign-off"))->countLabel()->text(),
              QStringLiteral("1 to fill"));
    QTest::keyClicks(signer, QStringLiteral("Dr Lina"));
    EXPECT_FALSE(signer->property("required").toBool());

    clear(signOff()->roleInput());
    // The role is optional: emptied like the signer, it gets no outline.
    EXPECT_FALSE(signOff()->roleInput()->property("required").toBool());
    QTest::keyClicks(signOff()->roleInput(), QStringLiteral("Therapist"));
    commit(signOff()->signerArabic(), QStringLiteral("د. لينا"));
    commit(signOff()->roleArabic(), QStringLiteral("معالجة"));
    EXPECT_EQ(report().signer, QStringLiteral("Dr Lina"));
    EXPECT_EQ(report().role, QStringLiteral("Therapist"));
    EXPECT_EQ(report().signerAr, QStringLiteral("د. لينا"));
    EXPECT_EQ(report().roleAr, QStringLiteral("معالجة"));
    EXPECT_EQ(signOff()->signerArabic()->hint(), QStringLiteral("الاسم بالعربية (اختياري)"));
    EXPECT_EQ(signOff()->roleArabic()->hint(), QStringLiteral("المسمى الوظيفي بالعربية (اختياري)"));
}

}  // namespace
