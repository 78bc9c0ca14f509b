#pragma once
#include <QString>

// Program-wide names of files and folders.
inline const QString ProjectFileMagic = QStringLiteral("SCIVENTA4 FILE");
inline const QString DataFileStem = QStringLiteral("sciventa data");
inline const QString ProjectFileExtension = QStringLiteral("svb");
inline const QString MobileFileExtension = QStringLiteral("osb");
inline const QString DocumentsFolderName = QStringLiteral("Sciventa");
inline const QString VideosFolderName = QStringLiteral("Videos");
inline const QString CsvFolderName = QStringLiteral("CSV");

// Version and organisation set on the application object at start-up.
inline const QString ApplicationVersion = QStringLiteral("4.00.000");
inline const QString OrganisationName = QStringLiteral("Vantorq");
inline const QString OrganisationDomain = QStringLiteral("vantorq.example");

// Series kinds beyond the sensor kinds 0..128.
enum SeriesKind : int {
    GenericSensorKind = -1,
    MathFunctionKind = 0x5000,
    MathFunctionKind2 = 0x5001,
    VideoTrackKind = 0x5002,
    TimerKind = 0x5003,
};

// Number of sensor kinds in the catalogue; 129 itself stands for "none".
constexpr int SensorKindCount = 129;
