#pragma once
// The chart control library, loaded at run time by its absolute path. The program includes
// the component interfaces only and never links against the library.

#include <kurvex/com/kurvex.h>

#include <QString>

namespace titrava {

class ChartLibrary {
public:
    // The library at this path, opened on the first request and kept open for the rest of
    // the run: the chart surfaces it creates are widgets whose code lives in it.
    static ChartLibrary& at(const QString& path);
    // libKurvex.so in the program's own directory.
    static QString besideProgram();

    ChartLibrary(const ChartLibrary&) = delete;
    ChartLibrary& operator=(const ChartLibrary&) = delete;

    bool loaded() const { return getClassObject_ != nullptr; }
    // The class factory of the chart class, with one reference; null on failure, and
    // failure() then says why.
    kurvex::com::ClassFactory* classFactory();
    const QString& failure() const { return failure_; }

    // True the first time a failure of this library is to be told to the user.
    bool firstReportOfFailure();

private:
    explicit ChartLibrary(const QString& path);

    QString path_;
    KurvexGetClassObjectFn getClassObject_ = nullptr;
    QString failure_;
    bool reported_ = false;
};

}  // namespace titrava
