// The elements of a schema without a window: their natural sizes, their
// parameters and links, the rules of the line a new link must keep, and
// the drawing's schema text (the demo line read and written again, the
// screen factors, the copy buffer's renumbering).
#include "technology/forms/TechDrawing.h"
#include "technology/forms/TechLinkRules.h"
#include "technology/forms/TechPictures.h"
#include "technology/forms/TechSketch.h"
#include "technology/schema/TechDemoLine.h"
#include "technology/schema/TechSchemaText.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A fresh element takes its size from its type's picture, so no drawing or window is needed to
// know it. It also starts hidden and with a unique number of -1; code that wants it painted has to
// show it first.
TEST(TechEquipment, TakesTheNaturalSizeOfItsPictureWithTheGlueStrips)
{
    // The standard bunker's picture is 16 x 82 pixels at 96 dots per inch.
    EXPECT_EQ(TEquipment::NaturalPictureSize(QStringLiteral("BNK_STANDART")), QSize(16, 82));
    // Widths are the picture's own. Heights are sums around the picture: the bunker gives 4 + 12 +
    // 82 + 4 = 102, while the dosing unit and the mixer have 8 in place of 12. The finished
    // product uses the bunker's sum plus 13 - 2, so 113.
    const struct {
        int ClassID;
        QSize Size;
    } cases[] = {
        {ecBunker, {16, 4 + 12 + 82 + 4}},
        {ecFinishedFoods, {16, 4 + 12 + 82 + 4 + 13 - 2}},
        {ecDozator, {25, 4 + 8 + 37 + 4}},   // DZT_VOLUMETRIC 257 x 383
        {ecAmalgamator, {61, 4 + 8 + 30 + 4}}, // AMLGT_PERIODIC 636 x 311
    };
    for (const auto& c : cases) {
        const std::unique_ptr<TEquipment> e = TEquipment::Create(c.ClassID);
        EXPECT_EQ(e->Bounds().size(), c.Size) << c.ClassID;
        EXPECT_FALSE(e->Visible());
        EXPECT_EQ(e->UniqueNumber(), -1);
    }
    // Changing the type also changes the size, here from 16 x 102 to 69 x 69. A type the class
    // doesn't know is refused without side effects on the type: the call returns false, leaves its
    // reason in TypeErrorText, and the element stays a tank.
    auto bunker = TEquipment::Create(ecBunker);
    EXPECT_TRUE(bunker->SetTypeEquipment(kConsumableTankType));
    EXPECT_EQ(bunker->Bounds().size(), QSize(69, 4 + 12 + 49 + 4));
    EXPECT_FALSE(bunker->SetTypeEquipment(3));
    EXPECT_EQ(bunker->TypeErrorText(), QStringLiteral("Данный вид бункера не существует."));
    EXPECT_EQ(bunker->TypeEquipment(), kConsumableTankType);
}

TEST(TechEquipment, ZoomsByATenthOfItsNaturalSize)
{
    // The mixer is 61 x 46, so a tenth is 6.1 x 4.6 and the step becomes 6 x 5: rounded, since
    // truncation would give 4 for the height.
    auto mixer = TEquipment::Create(ecAmalgamator);
    const QSize natural = mixer->Bounds().size();
    EXPECT_EQ(mixer->DefaultZoom().ZoomW, 6);
    EXPECT_EQ(mixer->DefaultZoom().ZoomH, 5);
    mixer->ApplyZoomLevel(2);
    EXPECT_EQ(mixer->Bounds().size(), natural + QSize(12, 10));
    // Levels count from the natural size, not from the current one. Going from level 2 (73 x 56)
    // to -1 gives 55 x 41; if steps piled up it would be 67 x 51. This is also why level 0
    // restores the size exactly, without rounding drift.
    mixer->ApplyZoomLevel(-1);
    EXPECT_EQ(mixer->Bounds().size(), natural - QSize(6, 5));
    mixer->ApplyZoomLevel(0);
    EXPECT_EQ(mixer->Bounds().size(), natural);
}

TEST(TechEquipment, SetsOneParameterAndKeepsTheOthersInOrder)
{
    // A key that is already there is taken out and its new value goes to the end, so Dilute moves
    // behind B while A and B keep their order. An item without an equals sign changes nothing.
    const struct {
        const char* Before;
        const char* Item;
        const char* After;
    } cases[] = {
        {"", "Dilute=1", "Dilute=1"},
        {"Dilute=0", "Dilute=1", "Dilute=1"},
        {"A=1,Dilute=0,B=2", "Dilute=1", "A=1,B=2,Dilute=1"},
        {"A=1", "NoEquals", "A=1"},
    };
    for (const auto& c : cases) {
        TDozator d;
        d.SetParams(QString::fromLatin1(c.Before));
        d.AddParam(QString::fromLatin1(c.Item));
        EXPECT_EQ(d.Params(), QString::fromLatin1(c.After)) << c.Before;
    }
}

TEST(TechEquipment, KeepsLinksOnBothSidesAndOnce)
{
    TBunker bunker;
    TDozator dozator;
    TTechDrawing::Link(&bunker, TGlueSide::Bottom, &dozator);
    // The same link told from its other end. Link has already entered each element in the other's
    // list, so this call must find it there and add nothing.
    TTechDrawing::Link(&dozator, TGlueSide::Top, &bunker);
    // Asserted rather than expected, because front() on an empty list is undefined.
    ASSERT_EQ(dozator.PartnersTop().size(), 1u);
    EXPECT_EQ(dozator.PartnersTop().front(), &bunker);
    EXPECT_EQ(bunker.PartnersBottom().size(), 1u);
    // An element can't be its own partner; the call leaves no trace on the opposite side.
    TTechDrawing::Link(&bunker, TGlueSide::Bottom, &bunker);
    EXPECT_TRUE(bunker.PartnersTop().empty());
    // Removing from one end has to clear the other element's list too, or the dosing unit would
    // keep a pointer to a bunker it is no longer linked with.
    bunker.RemoveLinkAllPartners();
    EXPECT_TRUE(bunker.PartnersBottom().empty());
    EXPECT_TRUE(dozator.PartnersTop().empty());
}

TEST(TechEquipment, PaintsLongRawNamesCutAndNoneOnATank)
{
    TBunker b;
    // Ten letters are one too many: the name is cut to its first seven plus three dots, which
    // again makes ten characters. Nine letters are painted whole.
    b.SetRaw(5, QStringLiteral("Подсолнечн")); // ten letters
    EXPECT_EQ(b.PaintedRawName(), QStringLiteral("Подсолн..."));
    b.SetRaw(5, QStringLiteral("Кукурузаа")); // nine
    EXPECT_EQ(b.PaintedRawName(), QStringLiteral("Кукурузаа"));
    EXPECT_EQ(b.Hint(), QStringLiteral("<IMG src=\"IDX:74\"> Содержимое бункера №1 - <FONT COLOR = \"clRed\">Кукурузаа</FONT>"));
    // The raw name set above is still in place; the type alone decides that a tank paints none.
    b.SetTypeEquipment(kConsumableTankType);
    EXPECT_TRUE(b.PaintedRawName().isEmpty());
}

// The rules of the line.

std::unique_ptr<TEquipment> Make(int classID, int type)
{
    // The result of SetTypeEquipment is dropped here, so callers must pass a type the class
    // accepts. A refused one would leave the element with its default type and the row would test
    // something else.
    auto e = TEquipment::Create(classID);
    e->SetTypeEquipment(type);
    return e;
}

TEST(TechLinkRules, RefuseWhatTheLineCannotHoldWithTheirTexts)
{
    // The side belongs to the source: the first row hangs a dosing unit under a bunker. One pair
    // can give different texts depending on the end the link is drawn from, as a plain bunker and
    // a type 8 dosing unit do, so both directions have rows.
    const struct {
        int SourceClass, SourceType;
        TGlueSide Side;
        int TargetClass, TargetType;
        TLinkOutcome Outcome;
        const char* Message;
    } cases[] = {
        {ecBunker, 1, TGlueSide::Bottom, ecDozator, 5, TLinkOutcome::Linked, ""},
        {ecBunker, 1, TGlueSide::Bottom, ecDozator, 8, TLinkOutcome::Refused, "Снизу к бункеру нельзя подключать дозатор жидких компонентов."},
        {ecBunker, 1, TGlueSide::Bottom, ecAmalgamator, 3, TLinkOutcome::Refused, "Снизу к бункеру можно подключать только дозатор."},
        {ecBunker, 1, TGlueSide::Top, ecDozator, 5, TLinkOutcome::Refused, "Сверху к бункеру можно подключать только смеситель."},
        {ecBunker, 2, TGlueSide::Bottom, ecDozator, 8, TLinkOutcome::Linked, ""},
        {ecBunker, 2, TGlueSide::Bottom, ecDozator, 4, TLinkOutcome::Refused, "Снизу к расходной емкости можно подключать\r\nтолько дозатор жидких компонентов."},
        {ecDozator, 5, TGlueSide::Bottom, ecBunker, 1, TLinkOutcome::Refused, "Снизу к дозатору можно подключать только смеситель."},
        {ecDozator, 8, TGlueSide::Top, ecBunker, 1, TLinkOutcome::Refused, "Сверху к дозатору жидких компонентов можно подключать только расходную емкость."},
        {ecDozator, 5, TGlueSide::Top, ecBunker, 2, TLinkOutcome::Refused, "Сверху к дозатору можно подключать только бункер."},
        {ecDozator, 5, TGlueSide::Top, ecAmalgamator, 3, TLinkOutcome::Refused, "Сверху к дозатору можно подключать только бункер."},
        {ecAmalgamator, 3, TGlueSide::Bottom, ecFinishedFoods, 1, TLinkOutcome::Linked, ""},
        {ecAmalgamator, 3, TGlueSide::Bottom, ecDozator, 5, TLinkOutcome::Refused, "Снизу к смесителю можно подключать только бункер."},
        {ecAmalgamator, 3, TGlueSide::Top, ecBunker, 1, TLinkOutcome::Refused, "Сверху к смесителю можно подключать только дозатор."},
        {ecFinishedFoods, 1, TGlueSide::Top, ecDozator, 5, TLinkOutcome::Refused, "К бункеру с готовой продукцией можно подключать только смеситель."},
        // Nothing enters the product from its top: ignored without a word.
        {ecAmalgamator, 3, TGlueSide::Top, ecFinishedFoods, 1, TLinkOutcome::Ignored, ""},
    };
    // The defaults already have the schema check on, which the refused rows depend on.
    const TLinkChecks checks;
    for (const auto& c : cases) {
        auto source = Make(c.SourceClass, c.SourceType);
        auto target = Make(c.TargetClass, c.TargetType);
        const TLinkVerdict v = TTechLinkRules::Check(*source, c.Side, *target, checks);
        EXPECT_EQ(v.Outcome, c.Outcome) << c.SourceClass << "/" << c.SourceType << " -> " << c.TargetClass;
        EXPECT_EQ(v.Message, QString::fromUtf8(c.Message)) << c.SourceClass << " -> " << c.TargetClass;
    }
    // Without the check anything links, but still nothing from the product's top.
    auto bunker = Make(ecBunker, 1);
    auto mixer = Make(ecAmalgamator, 3);
    auto product = Make(ecFinishedFoods, 1);
    // Bunker to mixer is refused in the table above and links here. The product's top is still
    // ignored, so that rule doesn't hang on CheckSchema.
    TLinkChecks off;
    off.CheckSchema = false;
    EXPECT_EQ(TTechLinkRules::Check(*bunker, TGlueSide::Bottom, *mixer, off).Outcome, TLinkOutcome::Linked);
    EXPECT_EQ(TTechLinkRules::Check(*mixer, TGlueSide::Top, *product, off).Outcome, TLinkOutcome::Ignored);
}

TEST(TechLinkRules, WithTheRawBindingAskTheDozatorsModelAndNeverTakeAPremix)
{
    TBunker bunker;
    bunker.SetRaw(2001, QStringLiteral("Зерновые"));
    TDozator dozator;
    dozator.SetTypeEquipment(5);
    dozator.SetModelID(2);
    dozator.SetDescription(QStringLiteral("Многокомпонентный: ДК-1"));
    TLinkChecks checks;
    checks.RawBinding = true;
    // Called with the raw's number first and the dosing unit's model second. Only the pair 2001
    // and 2 is allowed, so changing the model to 3 is enough to turn the link down.
    checks.RawAllowed = [](int raw, int model) { return raw == 2001 && model == 2; };
    EXPECT_EQ(TTechLinkRules::Check(bunker, TGlueSide::Bottom, dozator, checks).Outcome, TLinkOutcome::Linked);
    dozator.SetModelID(3);
    // Asked from the dosing unit's end this time. The text is put together from the unit's
    // description and the bunker's raw name, so both must be set for it to read properly.
    EXPECT_EQ(TTechLinkRules::Check(dozator, TGlueSide::Top, bunker, checks).Message,
              QStringLiteral("В \"Многокомпонентный: ДК-1\" нельзя засыпать компонент \"Зерновые\"."));
    // With the model back at 2, the raw is the only difference from the first check, which linked.
    dozator.SetModelID(2);
    bunker.SetRaw(kPremixBunkerModelID, QStringLiteral("Предсмесь"));
    EXPECT_EQ(TTechLinkRules::Check(bunker, TGlueSide::Bottom, dozator, checks).Outcome, TLinkOutcome::Refused);
}

// The drawing's text.

TEST(TechDrawing, ReadsTheDemoLineAndWritesItBackInTheOneGrammar)
{
    TSchemaTextParts parts = TTechDemoLine::Parts();
    parts.Zoom = 0;
    const QString text = TTechSchemaText::Write(parts);
    TTechDrawing d;
    const TTechReadResult r = d.ReadText(text, {1920, 1080}, true);
    ASSERT_TRUE(r.Complete);
    EXPECT_EQ(d.Elements().size(), parts.Equipment.size());
    EXPECT_EQ(d.Count(ecBunker, kConsumableTankType), 2);
    EXPECT_EQ(d.MaxBunkerNumber(), 26);
    // Reading and writing use the same screen size, so the second pass has nothing to rescale and
    // truncation can't shift positions between the two texts.
    const QString written = d.WriteText({1920, 1080}, 0, false);
    // Read again, it gives the same text.
    TTechDrawing again;
    ASSERT_TRUE(again.ReadText(written, {1920, 1080}, true).Complete);
    EXPECT_EQ(again.WriteText({1920, 1080}, 0, false), written);
    // Each link is known to both of its elements but must be written once; writing it from both
    // ends would double this count.
    EXPECT_EQ(TTechSchemaText::ReadSectionValuesList(written, TTechSchemaText::kLinks).size(), parts.Links.size());
}

TEST(TechDrawing, ScalesStoredPositionsToTheScreenItIsReadOn)
{
    // The factors are the reading screen over the stored one: 1920 / 1280 = 1.5 and 1080 / 1024 =
    // 1.0546875. Left becomes 101 * 1.5 = 151.5 and is stored as 151, where rounding would give
    // 152. Top becomes 214.1, so 214.
    TSchemaTextParts parts;
    parts.ScreenWidth = 1280;
    parts.ScreenHeight = 1024;
    TInfEquipment bunker;
    bunker.ClassEquipment = ecBunker;
    bunker.TypeEquipment = 1;
    bunker.NumEquipment = 1;
    bunker.Left = 101;
    bunker.Top = 203;
    parts.Equipment.push_back(bunker);
    TTechDrawing d;
    const TTechReadResult r = d.ReadText(TTechSchemaText::Write(parts), {1920, 1080}, true);
    EXPECT_DOUBLE_EQ(r.Coeff.WCoeff, 1.5);
    EXPECT_DOUBLE_EQ(r.Coeff.HCoeff, 1.0546875);
    EXPECT_EQ(d.Elements().front()->Bounds().topLeft(), QPoint(151, 214)); // truncated
}

TEST(TechDrawing, ShiftsTheCopyBufferAfterTheHighestNumber)
{
    // The offset is added to element numbers only: 1 and 2 become 11 and 12, and the link moves at
    // both ends, from 2=1 to 12=11. Types and the other values in a line stay as they are. The
    // screen and zoom sections are dropped, and a line that can't be parsed passes through
    // unchanged.
    const QString buffer = QStringLiteral("[SCREEN]\r\nWidth=1\r\nHeight=1\r\n[ZOOM]\r\nCoeff=0\r\n[PROPERTY_EQUIPMENT]\r\n"
                                          "N^1=\\1/<1>(0)~0|[]{}@1x1&$`\r\nN^2=\\2/<2>(1)~1|[]{}@1x1&$`\r\n"
                                          "[CHILD_EQUIPMENT]\r\nI^2=1&O\r\nbroken\r\n");
    EXPECT_EQ(TTechDrawing::RenumberBufferText(buffer, 10),
              QStringLiteral("[PROPERTY_EQUIPMENT]\r\nN^11=\\1/<1>(0)~0|[]{}@1x1&$`\r\nN^12=\\2/<2>(1)~1|[]{}@1x1&$`\r\n"
                             "[CHILD_EQUIPMENT]\r\nI^12=11&O\r\nbroken\r\n"));
}

TEST(TechDrawing, FindsTheFirstBunkerNumberGivenTwice)
{
    TTechDrawing d;
    for (int n : {3, 5, 5, 7}) {
        // The drawing takes the element over; the returned pointer is only borrowed.
        TEquipment* e = d.Add(TEquipment::Create(ecBunker));
        e->SetNumEquipment(n);
    }
    d.Add(TEquipment::Create(ecFinishedFoods))->SetNumEquipment(5);
    EXPECT_EQ(d.DuplicateBunkerNumber(), 5);
    EXPECT_EQ(d.SelectBunkersByNumber(5), 3); // the product of that number too
}

TEST(TechSketch, WritesTheSchemaAsAnSvgDocument)
{
    TTechDrawing d;
    TEquipment* b = d.Add(TEquipment::Create(ecBunker));
    TEquipment* z = d.Add(TEquipment::Create(ecDozator));
    b->MoveTo({10, 10});
    z->MoveTo({10, 200});
    b->SetVisible(true);
    z->SetVisible(true);
    TTechDrawing::Link(b, TGlueSide::Bottom, z);
    // The sketch must be large enough for both elements; the lower one ends at 200 + 53 = 253.
    TSvgSketch svg({300, 300});
    TTechSchemaPainter::PaintSchema(svg, d, {});
    const QString doc = QString::fromUtf8(svg.Document());
    EXPECT_TRUE(doc.startsWith(QStringLiteral("<?xml")));
    EXPECT_TRUE(doc.contains(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"300\"")));
    // The link runs from the dosing unit's top glue point to the bunker's bottom one.
    const QPoint top = z->PositionGlueTop();
    // Coordinates are written with one decimal, so the literal .0 after each placeholder is part
    // of the expected text. The start point is asked from the element and not hard-coded, so it
    // follows changes in the glue strips.
    EXPECT_TRUE(doc.contains(QStringLiteral("<polyline points=\"%1.0,%2.0").arg(top.x()).arg(top.y())));
    EXPECT_TRUE(doc.trimmed().endsWith(QStringLiteral("</svg>")));
}

// Keys are matched exactly, case included, and anything else gives a null renderer. The picture
// store keeps the renderers, so a second request returns the same pointer.
TEST(TechPictures, EveryTypeKeyHasAValidDrawingOfItsNaturalSize)
{
    TTechPictures pictures;
    for (const char* name : {"BNK_STANDART", "BNK_ACCOUNTCAPACITY", "DZT_VOLUMETRIC", "DZT_PORTIONWEIGHT",
                             "DZT_UNICOMPONENT", "DZT_MULTICOMPONENT", "DZT_TAPEWEIGHT", "DZT_STABILIZERS", "DZT_LIQUID",
                             "AMLGT_NOTPERIODIC", "AMLGT_PERIODIC"}) {
        const QString key = QString::fromLatin1(name);
        QSvgRenderer* renderer = pictures.Renderer(key);
        ASSERT_NE(renderer, nullptr) << name;
        EXPECT_TRUE(renderer->isValid()) << name;
        EXPECT_EQ(renderer->defaultSize(), TEquipment::NaturalPictureSize(key)) << name;
        EXPECT_EQ(pictures.Renderer(key), renderer) << name; // read once
        // Painted into the element's place, the drawing covers it with lines and fills.
        QImage image(renderer->defaultSize() * 3, QImage::Format_RGB32);
        // A new QImage holds undefined pixels; without the white fill the count below would be
        // meaningless.
        image.fill(Qt::white);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter painter(&image);
            renderer->render(&painter, QRectF(QPointF(0, 0), image.size()));
        }
        // Every pixel that isn't pure white counts, softened edges included. More than a fifth
        // must be inked: for the standard bunker at 48 x 246 that is over 2361 of 11808, which a
        // blank or nearly empty picture can't reach.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(inked, image.width() * image.height() / 5) << name;
    }
    // Neither an unknown key nor a path reaches a drawing.
    for (const char* name : {"", "NO_SUCH_KEY", "../pictures/BNK_STANDART", "bnk_standart"})
        EXPECT_EQ(pictures.Renderer(QString::fromLatin1(name)), nullptr) << name;
}

TEST(TechPictures, EveryElementKindPaintsItsDrawingAndTheSvgTextStaysValid)
{
    TTechDrawing d;
    int x = 10;
    // Lays elements out in a row with gaps of 10; type 0 keeps the class's default. The type has
    // to be set before the width is read, because it changes the size: a plain bunker at 10 puts
    // the tank at 36, and the tank's 69 puts the next element at 115.
    const auto add = [&](int classId, int type) {
        TEquipment* e = d.Add(TEquipment::Create(classId));
        if (type)
            EXPECT_TRUE(e->SetTypeEquipment(type)) << type;
        e->MoveTo({x, 10});
        e->SetVisible(true);
        x += e->Bounds().width() + 10;
    };
    add(ecBunker, 0);
    add(ecBunker, kConsumableTankType);
    add(ecFinishedFoods, 0);
    for (int type = 2; type <= 8; ++type)
        add(ecDozator, type);
    add(ecAmalgamator, 0);
    add(ecAmalgamator, 2);
    TTechPictures pictures;
    for (const auto& e : d.Elements())
        EXPECT_NE(pictures.Renderer(e->PictureKey()), nullptr) << e->PictureKey().toStdString();
    // After the last add, x is the right edge of the row plus its gap, so it serves as the
    // sketch's width. The tallest element, the product, ends at 10 + 113 = 123, within 150.
    TSvgSketch svg({x, 150});
    TTechSchemaPainter::PaintSchema(svg, d, {});
    // Parsing the text back with Qt's own renderer catches broken markup that a search for
    // substrings would miss, and its default size shows that the width and height were written
    // correctly.
    QSvgRenderer text(svg.Document());
    EXPECT_TRUE(text.isValid());
    EXPECT_EQ(text.defaultSize(), QSize(x, 150));
}

} // namespace
