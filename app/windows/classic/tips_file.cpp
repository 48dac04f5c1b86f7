#include <windows/classic/tips_file.h>

#include <windows/common/open_regular.h>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace titrava {

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool holdsATip(const QStringList& lines)
{
    return std::any_of(lines.begin(), lines.end(),
                       [](const QString& line) { return !line.trimmed().isEmpty(); });
}

}  // namespace

QStringList tipLinesOf(const QString& text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(line);
            line.clear();
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            line.append(c);
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

std::optional<QStringList> readTipsFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !openRegular(file))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith(kByteOrderMark))
        bytes.remove(0, kByteOrderMark.size());
    QStringDecoder decode(QStringConverter::System);
    QStringList lines = tipLinesOf(decode(bytes));
    if (!holdsATip(lines))
        return std::nullopt;
    return lines;
}

}  // namespace titrava
