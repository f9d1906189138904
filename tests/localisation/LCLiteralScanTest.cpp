// Scans the program's sources for LC("...") and LCReport("...") texts (and the lower layers'
// PlatformText("...")) that the table lacks.
// Such a text would be shown untranslated: every one is a failure, and one
// that is only a slip away from a table entry (a typo or a different line
// break) names the entry it was meant to be.
#include "localisation/LCStrings.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct TLiteral {
    QString Text;
    QString Where;
};

// The value of a C++ string literal body with the escapes our sources use.
QString Unescape(const QString& body)
{
    QString out;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c != QLatin1Char('\\') || i + 1 >= body.size()) {
            out += c;
            continue;
        }
        const QChar n = body[++i];
        switch (n.toLatin1()) {
        case 'r': out += QLatin1Char('\r'); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        default: out += n; break; // \" \\ \'
        }
    }
    return out;
}

std::vector<TLiteral> ScanSources()
{
    // LC( then one or more adjacent literals, then ")"; the lower layers'
    // texts for the user (PlatformText and its names there) likewise.
    static const QRegularExpression call(
        QStringLiteral(R"re(\b(?:LC|LCReport|PlatformText|GridText|UserText)\(\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)\))re"));
    static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    const QString root = QStringLiteral(PABULON_SOURCE_DIR);
    std::vector<TLiteral> found;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = path.mid(root.size() + 1);
        if (rel.startsWith(QLatin1String("build")) || rel.startsWith(QLatin1String("tests/"))
            || rel.startsWith(QLatin1Char('.')) || rel == QLatin1String("localisation/LCStringsTable.cpp"))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString src = QString::fromUtf8(f.readAll());
        for (auto m = call.globalMatch(src); m.hasNext();) {
            const auto match = m.next();
            QString text;
            for (auto p = piece.globalMatch(match.captured(1)); p.hasNext();)
                text += Unescape(p.next().captured(1));
            const int line = static_cast<int>(src.left(match.capturedStart()).count(QLatin1Char('\n'))) + 1;
            found.push_back({text, rel + QLatin1Char(':') + QString::number(line)});
        }
    }
    return found;
}

int Distance(const QString& a, const QString& b, int limit)
{
    if (std::abs(a.size() - b.size()) > limit)
        return limit + 1;
    std::vector<int> prev(b.size() + 1), cur(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        prev[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        cur[0] = i;
        int rowMin = cur[0];
        for (int j = 1; j <= b.size(); ++j) {
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            rowMin = std::min(rowMin, cur[j]);
        }
        if (rowMin > limit)
            return limit + 1;
        std::swap(prev, cur);
    }
    return prev[b.size()];
}

QString Normalised(QString t)
{
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t.simplified().toLower();
}

// The table entry a text was probably meant to be, or empty.
QString NearEntry(const QString& text)
{
    if (text.size() < 8)
        return {};
    const int limit = text.size() >= 40 ? 3 : 2;
    for (int i = 0; i < LCStringCount(); ++i) {
        const QString def = QString::fromUtf8(LCStringTable()[i].Default);
        if (Normalised(def) == Normalised(text) || Distance(def, text, limit) <= limit)
            return def;
    }
    return {};
}

} // namespace

TEST(LCLiterals, SourceTextsAreTableEntries)
{
    const auto literals = ScanSources();
    ASSERT_FALSE(literals.empty()) << "no LC(\"...\") found under " << PABULON_SOURCE_DIR;
    for (const auto& lit : literals) {
        if (LCIndexOfDefault(lit.Text) >= 0)
            continue;
        const QString near = NearEntry(lit.Text);
        if (!near.isEmpty())
            ADD_FAILURE() << lit.Where.toStdString() << ": \"" << lit.Text.toStdString()
                          << "\" is not in the table; did you mean \"" << near.toStdString() << "\"?";
        else
            ADD_FAILURE() << lit.Where.toStdString() << ": \"" << lit.Text.toStdString()
                          << "\" is not in the message table (add an entry with RU.lng and EN.lng translations)";
    }
}

TEST(LCLiterals, TypoDetectionSeparatesSlipsFromOtherTexts)
{
    EXPECT_FALSE(NearEntry(QStringLiteral("Недостаточно прав для выполнения даной операции.")).isEmpty());
    EXPECT_FALSE(NearEntry(QStringLiteral("Файл БД\n%s\nне найден!")).isEmpty()); // LF instead of CR LF
    EXPECT_TRUE(NearEntry(QStringLiteral("Список покупок")).isEmpty());
    EXPECT_TRUE(NearEntry(QStringLiteral("Совсем другой текст сообщения")).isEmpty());
}
