#include <windows/common/caption_fit_cache.h>

#include <windows/common/open_regular.h>

#include <logic/files/atomic_file.h>
#include <titrava/version.h>

#include <QApplication>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>

namespace titrava {

namespace {

constexpr quint32 kMagic = 0x54434654;    // "TCFT"
constexpr quint32 kFormat = 1;            // raised when the file's layout or fitting's rules change
constexpr qint64 kLargestFile = 1 << 20;  // far beyond the captions of every window
// More than every window's captions together; a cache that grows past it holds captions of
// old versions and starts again.
constexpr qsizetype kMostFits = 4096;

}  // namespace

QDataStream& operator<<(QDataStream& out, const CaptionFitCache::Fit& fit)
{
    return out << qint32(fit.stretch) << fit.points;
}

QDataStream& operator>>(QDataStream& in, CaptionFitCache::Fit& fit)
{
    qint32 stretch = 0;
    in >> stretch >> fit.points;
    fit.stretch = stretch;
    return in;
}

CaptionFitCache::CaptionFitCache(QString file, QString fingerprint)
    : file_(std::move(file)), fingerprint_(std::move(fingerprint))
{
    QFile stored(file_);
    if (!openRegular(stored) || stored.size() > kLargestFile)
        return;
    QDataStream in(&stored);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 format = 0;
    QString writtenUnder;
    in >> magic >> format;
    if (in.status() != QDataStream::Ok || magic != kMagic || format != kFormat)
        return;
    in >> writtenUnder;
    if (in.status() != QDataStream::Ok || writtenUnder != fingerprint_)
        return;
    QHash<QString, Fit> fits;
    in >> fits;
    if (in.status() == QDataStream::Ok && in.atEnd() && fits.size() <= kMostFits)
        fits_ = std::move(fits);
}

std::optional<QFont> CaptionFitCache::find(const QString& key, const QFont& design) const
{
    const auto found = fits_.constFind(key);
    if (found == fits_.constEnd())
        return std::nullopt;
    // Fitting only condenses and shrinks: anything else was not written by it.
    const Fit& fit = *found;
    const bool knownStretch =
        fit.stretch == design.stretch() || fit.stretch == QFont::SemiCondensed;
    if (!knownStretch || !(fit.points > 0.0 && fit.points <= design.pointSizeF()))
        return std::nullopt;
    QFont font = design;
    font.setStretch(fit.stretch);
    font.setPointSizeF(fit.points);
    return font;
}

void CaptionFitCache::insert(const QString& key, const QFont& fitted)
{
    if (fits_.size() >= kMostFits)
        fits_.clear();
    fits_.insert(key, Fit{fitted.stretch(), fitted.pointSizeF()});
    changed_ = true;
}

bool CaptionFitCache::save()
{
    if (!changed_)
        return true;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kFormat << fingerprint_ << fits_;
    if (!QDir().mkpath(QFileInfo(file_).absolutePath()))
        return false;
    const Result<void> written =
        writeOwnFile(QFile::encodeName(file_).toStdString(), bytes.toStdString());
    changed_ = !written;
    return bool(written);
}

QString CaptionFitCache::currentFingerprint()
{
    QByteArray all(kVersionText);
    all += '\n';
    all += qVersion();
    all += '\n' + QGuiApplication::platformName().toUtf8();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        all += '\n' + QByteArray::number(screen->logicalDotsPerInchX()) + ' ' +
               QByteArray::number(screen->logicalDotsPerInchY()) + ' ' +
               QByteArray::number(screen->devicePixelRatio());
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        all += '\n' + QApplication::style()->name().toUtf8();
    // The installed fonts: a family added or taken away may change any fit.
    for (const QString& family : QFontDatabase::families())
        all += '\n' + family.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(all, QCryptographicHash::Sha256).toHex());
}

QString CaptionFitCache::standardFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("caption-fits"));
}

}  // namespace titrava
