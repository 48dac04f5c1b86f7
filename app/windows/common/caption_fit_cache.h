#pragma once
// What caption fitting learns, kept between runs: every font measured loads a font engine,
// which is most of what fitting costs, so a start after the first measures nothing. A
// file is trusted only for the fonts, screen and program that wrote it; one that is
// unreadable, from another format or written under other fonts is ignored and rebuilt.

#include <QFont>
#include <QHash>
#include <QString>
#include <optional>

class QDataStream;

namespace titrava {

class CaptionFitCache {
public:
    // Reads `file` if it was written under `fingerprint`; else starts empty.
    CaptionFitCache(QString file, QString fingerprint);

    // The font fitting found for `key` (which names the design font, caption and box), made
    // from `design`; nothing when unknown or when what is stored cannot be such a fit.
    std::optional<QFont> find(const QString& key, const QFont& design) const;
    void insert(const QString& key, const QFont& fitted);
    // Writes the file when something was learnt since it was read or written; false when it
    // could not be written (the next run fits again, nothing else is lost).
    bool save();

    qsizetype size() const { return fits_.size(); }

    // This run's fonts, screen and program, on which every fit depends.
    static QString currentFingerprint();
    // The file in the user's cache folder.
    static QString standardFile();

private:
    struct Fit {
        int stretch = 0;
        double points = 0.0;
    };
    friend QDataStream& operator<<(QDataStream&, const Fit&);
    friend QDataStream& operator>>(QDataStream&, Fit&);

    QString file_;
    QString fingerprint_;
    QHash<QString, Fit> fits_;
    bool changed_ = false;
};

}  // namespace titrava
