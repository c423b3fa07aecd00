#pragma once
// A realistic maintenance site for measuring the program at a real department's scale:
// locations, categories, departments and services, facilities with their activities, the
// frequency types with rules of every form (about half of them overdue), years of log rows,
// staff with privileges and complaints. The same seed and day give the same site.

#include <QDate>
#include <QString>
#include <cstdint>

namespace site {

struct SiteSize {
    int locations = 200;
    int categories = 50;
    int departments = 12;
    int facilities = 10000;
    int activitiesPerFacility = 3;
    int frequencyTypes = 2000;
    int logRows = 100000;
    int staff = 500;
    int complaints = 2000;

    // The site grown by a factor: as many times the facilities (with their activities), the
    // frequency types, the log rows and the complaints, among the same places and staff.
    SiteSize grownBy(int factor) const {
        SiteSize grown = *this;
        grown.facilities *= factor;
        grown.frequencyTypes *= factor;
        grown.logRows *= factor;
        grown.complaints *= factor;
        return grown;
    }
};

struct SiteOptions {
    uint32_t seed = 1;
    SiteSize size;
    // Dates are spread around this day: rules fall due before and after it.
    QDate today = QDate::currentDate();
    // Every generated staff member's password (one hash shared by all, as hashing each
    // would take minutes). Their user names are "staff1".."staffN"; "staff1" holds every
    // privilege.
    QString staffPassword = QStringLiteral("Site-Pw-1");
};

// Fills the database (made by brantisol-create-database, with no site yet) in one
// transaction. Throws std::runtime_error with SQLite's message when a statement fails; the
// database is then left as it was.
void generateSite(const QString& databasePath, const SiteOptions& options);

}  // namespace site
