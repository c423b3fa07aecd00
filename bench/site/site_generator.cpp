/*
 * Fills an existing SQLite database with a made-up maintenance site, from reference lists through
 * staff, facilities and activities to log rows and complaints. generateSite opens the file, starts
 * one transaction and hands the connection to a Generator, whose run() writes the tables in
 * dependency order through prepared Insert statements. Random choices come from one seeded engine,
 * so adding, dropping or moving a draw changes the values that follow it. The staff and activities
 * steps also leave lists in memory that later steps read, so their order matters. SQLite errors
 * that are detected become exceptions, and generateSite rolls the whole fill back before passing
 * them on.
 */
#include "site/site_generator.h"

#include <sodium.h>
#include <sqlite3.h>

#include <QFile>
#include <QStringList>
#include <array>
#include <random>
#include <stdexcept>
#include <vector>

namespace site {
namespace {

// ---- SQLite with exceptions

class Database {
  public:
    // Opens without SQLITE_OPEN_CREATE, so a missing file is an error here and no empty database
    // is made in its place.
    explicit Database(const QString& path) {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK) {
            // The message belongs to the connection, so it is copied before the close. The close
            // has to happen here because a destructor does not run for an object whose constructor
            // throws.
            const std::string message = sqlite3_errmsg(db_);
            sqlite3_close_v2(db_);
            throw std::runtime_error("cannot open " + path.toStdString() + ": " + message);
        }
    }
    ~Database() { sqlite3_close_v2(db_); }
    // Each object owns its connection; a copy would close the same handle a second time.
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs SQL that returns no rows of interest and takes no parameters, such as begin and commit.
    void execute(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            // SQLite allocates the message, so it is copied into a std::string and released with
            // sqlite3_free before the throw leaves the function.
            const std::string text = message ? message : "unknown error";
            sqlite3_free(message);
            throw std::runtime_error(text);
        }
    }
    sqlite3* handle() { return db_; }
    // Reads the connection's most recent error, so call it directly after the failing SQLite call,
    // before another call on the same connection replaces the text.
    [[noreturn]] void fail() { throw std::runtime_error(sqlite3_errmsg(db_)); }

  private:
    sqlite3* db_ = nullptr;
};

// One prepared insert; each row binds its values in order, then runs.
class Insert {
  public:
    // The SQL must outlive only this call, but db must outlive the Insert, which keeps a reference
    // to it and a statement that belongs to its connection.
    Insert(Database& db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db.handle(), sql, -1, &statement_, nullptr) != SQLITE_OK) db.fail();
    }
    ~Insert() { sqlite3_finalize(statement_); }
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    // Pass exactly one value for each ? in the SQL, in the same order. A reset keeps the old
    // bindings, so a value left out would silently repeat the one from the row before, or be NULL
    // on the first row.
    template <class... Values>
    void row(const Values&... values) {
        // SQLite numbers parameters from 1, hence the increment before use. The comma fold runs
        // left to right, so the first value gets index 1, the second index 2, and so on.
        int index = 0;
        (bind(++index, values), ...);
        if (sqlite3_step(statement_) != SQLITE_DONE) db_.fail();
        // The statement must be reset before it can be bound again for the next row. After a
        // failed step this line is skipped, and the destructor finalizes the statement while the
        // exception unwinds.
        sqlite3_reset(statement_);
    }

  private:
    void bind(int index, int value) { sqlite3_bind_int(statement_, index, value); }
    void bind(int index, double value) { sqlite3_bind_double(statement_, index, value); }
    void bind(int index, std::nullptr_t) { sqlite3_bind_null(statement_, index); }
    // A null QString becomes SQL NULL, while an empty but non-null one is stored as an empty text.
    // Callers use QString() on purpose to leave a column NULL.
    void bind(int index, const QString& value) {
        if (value.isNull()) {
            sqlite3_bind_null(statement_, index);
            return;
        }
        const QByteArray utf8 = value.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy. The UTF-8 buffer is a local that is
        // gone by the time row() steps the statement.
        sqlite3_bind_text(statement_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }

    Database& db_;
    sqlite3_stmt* statement_ = nullptr;
};

// ---- Words the site is made of

const std::array<const char*, 20> kBlocks = {
    "Main Block",    "North Wing",  "South Wing",  "East Wing",  "West Wing",
    "Theatre Block", "Outpatients", "Maternity",   "Laboratory", "Pharmacy",
    "Kitchen",       "Laundry",     "Library",     "Hostel A",   "Hostel B",
    "Admin Block",   "Workshop",    "Sports Hall", "Chapel",     "Gatehouse"};

// Position matters: category id 1 takes the first entry, and both referenceLists() and
// facilities() work out the name from the id in the same way. When adding a word to any of these
// tables, raise the array size too; a size larger than the list leaves null pointers at the end.
const std::array<const char*, 50> kCategories = {"Boilers",
                                                 "Chillers",
                                                 "Air Handling Units",
                                                 "Fan Coil Units",
                                                 "Cooling Towers",
                                                 "Pumps",
                                                 "Generators",
                                                 "Transformers",
                                                 "Switchgear",
                                                 "UPS Units",
                                                 "Lifts",
                                                 "Escalators",
                                                 "Fire Alarms",
                                                 "Sprinklers",
                                                 "Fire Extinguishers",
                                                 "Emergency Lighting",
                                                 "Water Heaters",
                                                 "Water Tanks",
                                                 "Water Softeners",
                                                 "Medical Gas Outlets",
                                                 "Vacuum Plants",
                                                 "Compressors",
                                                 "Autoclaves",
                                                 "Sterilisers",
                                                 "X-Ray Machines",
                                                 "Ventilators",
                                                 "Infusion Pumps",
                                                 "Patient Monitors",
                                                 "Refrigerators",
                                                 "Freezers",
                                                 "Cold Rooms",
                                                 "Kitchen Ovens",
                                                 "Dishwashers",
                                                 "Washing Machines",
                                                 "Tumble Dryers",
                                                 "Ironers",
                                                 "Door Closers",
                                                 "Automatic Doors",
                                                 "Roller Shutters",
                                                 "CCTV Cameras",
                                                 "Access Control",
                                                 "Nurse Call",
                                                 "Telephones",
                                                 "Network Switches",
                                                 "Roofs And Gutters",
                                                 "Drainage",
                                                 "Grounds Equipment",
                                                 "Vehicles",
                                                 "Solar Panels",
                                                 "Lightning Protection"};

const std::array<const char*, 12> kDepartments = {
    "Electrical", "Mechanical",  "Plumbing", "Biomedical", "Civil Works", "Carpentry",
    "HVAC",       "Fire Safety", "ICT",      "Transport",  "Grounds",     "Housekeeping"};

// Written out in full, one row per name, whatever the size of the site.
const std::array<const char*, 10> kServices = {"Lift Servicing",
                                               "Fire Equipment Testing",
                                               "Generator Servicing",
                                               "Pest Control",
                                               "Waste Collection",
                                               "Water Treatment",
                                               "Boiler Inspection",
                                               "Cleaning",
                                               "Security",
                                               "Calibration"};

const std::array<const char*, 12> kChecks = {"Inspect and clean the filters",
                                             "Check the belts and pulleys",
                                             "Test the safety valves",
                                             "Lubricate the bearings",
                                             "Check the electrical terminations",
                                             "Test the alarm and its sounders",
                                             "Measure the insulation resistance",
                                             "Check the refrigerant pressures",
                                             "Descale and flush",
                                             "Calibrate the controls",
                                             "Check the seals and gaskets",
                                             "Test run under load"};

// Shared by activities(), as the expected cause of wear, and complaints(), as the opening words of
// the complaint text.
const std::array<const char*, 8> kCauses = {"Dust build-up",  "Wear",        "Vibration",
                                            "Corrosion",      "Leaks",       "Overheating",
                                            "Loose fittings", "Ageing parts"};

const std::array<const char*, 10> kReports = {
    "Work carried out as scheduled; no defects found.",
    "Filters replaced and housing cleaned. Unit returned to service.",
    "Found worn belt, replaced with spare from store. Tension adjusted.",
    "Minor leak at the flange, gasket replaced and tested under pressure.",
    "Readings within limits. Logged values attached to the job card.",
    "Bearing noise noted; lubricated and scheduled for replacement next visit.",
    "Controls recalibrated after drift of two degrees was measured.",
    "Safety devices tested and sealed. Certificate issued to the department.",
    "Corrosion treated and painted; recommend full overhaul within the year.",
    "Unit could not be isolated; partial service done, remainder rescheduled."};

const std::array<const char*, 6> kRecommendations = {"None",     "Monitor",      "Replace parts",
                                                     "Overhaul", "Replace unit", "Retrain users"};

const std::array<const char*, 20> kFirstNames = {"Amina", "Brian",   "Chen",   "Daniel", "Esther",
                                                 "Farid", "Grace",   "Hassan", "Irene",  "James",
                                                 "Kofi",  "Linda",   "Moses",  "Nadia",  "Oscar",
                                                 "Priya", "Quentin", "Rose",   "Samuel", "Tendai"};

const std::array<const char*, 20> kLastNames = {"Achieng", "Banda",  "Cohen",  "Dlamini", "Evans",
                                                "Fofana",  "Garcia", "Hughes", "Ibrahim", "Jones",
                                                "Kamau",   "Lopez",  "Mensah", "Nkosi",   "Okafor",
                                                "Patel",   "Quist",  "Rossi",  "Smith",   "Tembo"};

// tblTitle gets this whole list and staff() picks from it, so a generated staff member's title is
// also present in that table.
const std::array<const char*, 4> kTitles = {"Mr", "Ms", "Mrs", "Dr"};

const std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};

const std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};

// Used in rules such as "Every 2 Month(s), On The Second Tuesday"; "Last" stands in place of a
// fifth.
const std::array<const char*, 5> kOrdinals = {"First", "Second", "Third", "Fourth", "Last"};

// The menu entries a privilege list may hold (groups without their access-key "&").
const std::array<const char*, 23> kPrivileges = {"File",
                                                 "Log Out",
                                                 "Exit",
                                                 "Setup",
                                                 "Locations",
                                                 "Department",
                                                 "Staff",
                                                 "Equipment Category",
                                                 "Frequency Type",
                                                 "Services",
                                                 "Administration",
                                                 "Facilities / Equipments",
                                                 "Inspect Facilities",
                                                 "Facilties Due For Maintainance",
                                                 "Make Complaints",
                                                 "View User Complaints",
                                                 "Facility Life Span",
                                                 "Regression Model",
                                                 "SMS",
                                                 "Send SMS",
                                                 "SMS Settings",
                                                 "Help",
                                                 "About"};

// ---- The generator

class Generator {
  public:
    // Keeps references to the database and to the options, including the size inside them, so both
    // must outlive the Generator.
    Generator(Database& db, const SiteOptions& options)
        : db_(db), o_(options), n_(options.size), random_(options.seed) {}

    // The order is binding: assignedStaff() and log() read the staff list filled by staff(), and
    // log() reads the activity list filled by activities(). It also writes locations, categories,
    // departments, facilities and frequency types before the rows that carry their ids.
    void run() {
        referenceLists();
        staff();
        facilities();
        frequencies();
        activities();
        log();
        complaints();
    }

  private:
    // Gives 0 to n - 1. For n of zero or less it returns 0 without drawing, which avoids a
    // division by zero but is not a valid index into an empty list, so callers check for that
    // first. The C++ standard fixes the output of mt19937, and the plain remainder keeps
    // library-specific distributions out of the result.
    int below(int n) { return n <= 0 ? 0 : int(random_() % uint32_t(n)); }
    // Both ends are included: between(7, 17) is 7 + below(11), so 7 to 17. If hi is just below lo,
    // as in between(1, 0), the result is lo.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    template <size_t N>
    QString pick(const std::array<const char*, N>& words) {
        return QString::fromLatin1(words[size_t(below(int(N)))]);
    }
    // Builds the "date hh:mm:ss" text stored in the date columns, relative to the today of the
    // options and not to the clock. Negative days lie in the past; 8 * 3600 seconds gives
    // 08:00:00. QTime wraps at midnight, so seconds past a full day do not move the date on.
    QString moment(int daysFromToday, int secondsOfDay = 0) const {
        return o_.today.addDays(daysFromToday).toString(Qt::ISODate) + QLatin1Char(' ') +
               QTime(0, 0).addSecs(secondsOfDay).toString(QStringLiteral("HH:mm:ss"));
    }

    // Ids are counted from 1 without gaps. Later steps rely on this when they draw a location,
    // category or department id with between(1, count) and never look it up.
    void referenceLists() {
        Insert location(db_, "insert into tblLocation (Location_Id, Location) values (?, ?)");
        for (int i = 1; i <= n_.locations; ++i) {
            // The block changes with each id and the floor rises after a full round of 20 blocks:
            // id 1 is "Main Block Floor 0", id 20 "Gatehouse Floor 0" and id 21 "Main Block Floor
            // 1". This keeps the names distinct at larger sizes.
            const QString name = QString::fromLatin1(kBlocks[size_t(i - 1) % kBlocks.size()]) +
                                 QStringLiteral(" Floor %1").arg((i - 1) / int(kBlocks.size()));
            location.row(i, name);
        }
        Insert category(db_, "insert into tblCategory (Category_Id, Category) values (?, ?)");
        for (int i = 1; i <= n_.categories; ++i) {
            QString name = QString::fromLatin1(kCategories[size_t(i - 1) % kCategories.size()]);
            // Once the list is used up the words start again, with the id added to keep names
            // apart: category 51 becomes "Boilers 51". Departments below follow the same rule from
            // id 13.
            if (i > int(kCategories.size())) name += QStringLiteral(" %1").arg(i);
            category.row(i, name);
        }
        Insert department(db_,
                          "insert into tblDepartment (Department_Id, Department) values (?, ?)");
        for (int i = 1; i <= n_.departments; ++i) {
            QString name = QString::fromLatin1(kDepartments[size_t(i - 1) % kDepartments.size()]);
            if (i > int(kDepartments.size())) name += QStringLiteral(" %1").arg(i);
            department.row(i, name);
        }
        Insert service(db_,
                       "insert into tblServices (Service, Out_Sourced, Managed_By) values "
                       "(?, ?, ?)");
        // Out_Sourced is written as -1 for yes and 0 for no, unlike the Verified columns in
        // complaints(), which hold 1 or 0.
        for (const char* name : kServices)
            service.row(QString::fromLatin1(name), below(2) ? -1 : 0,
                        pick(kFirstNames) + QLatin1Char(' ') + pick(kLastNames));
        Insert title(db_, "insert into tblTitle (Title) values (?)");
        for (const char* name : kTitles)
            title.row(QString::fromLatin1(name));
    }

    // Writes the staff rows and keeps each member in staff_ for the activities and the log. User
    // names and staff ids come from the running number because people's names can repeat: the
    // lists give only 400 first and last name pairs.
    void staff() {
        const QByteArray password = o_.staffPassword.toUtf8();
        char hash[crypto_pwhash_STRBYTES];
        // sodium_init returns 1 when the library was already initialised, so only a negative
        // result is a failure. The hash is slow and memory-hungry by design, so it is computed
        // once before the loop and shared by all rows. It contains a random salt, so the stored
        // text differs between runs even with the same seed.
        if (sodium_init() < 0 ||
            crypto_pwhash_str(hash, password.constData(), size_t(password.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
            throw std::runtime_error("cannot hash the staff password");
        const QString passwordHash = QString::fromLatin1(hash);
        Insert insert(db_,
                      "insert into tblStaff (Staff_Id, Title, First_Name, Last_Name, Sex, "
                      "Department, Address, Mobile_Phone, EMail, Notes, User_Name, Password, "
                      "Priviledges) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 1; i <= n_.staff; ++i) {
            StaffMember s;
            s.title = pick(kTitles);
            s.first = pick(kFirstNames);
            s.last = pick(kLastNames);
            // The offset keeps the drawn part at eight digits: the smallest is 10000000 and the
            // largest 99999998.
            s.phone = QStringLiteral("+2547%1").arg(10000000 + below(89999999));
            s.department = between(1, n_.departments);
            QStringList privileges;
            // Member 1 gets every key, and the test stops there without drawing. For the others
            // each key is decided separately, with two chances in three, so lists differ from
            // member to member.
            for (const char* key : kPrivileges)
                if (i == 1 || below(3) > 0) privileges << QString::fromLatin1(key);
            // The number is padded to four digits, so member 7 is "SITE/0007"; from 10000 on it
            // simply grows longer. Notes is left NULL by the null QString. The privilege list ends
            // with a line break after its last entry too, so a member with no keys still gets a
            // single "\r\n".
            insert.row(QStringLiteral("SITE/%1").arg(i, 4, 10, QLatin1Char('0')), s.title, s.first,
                       s.last, QString::fromLatin1(below(2) ? "Male" : "Female"), s.department,
                       QStringLiteral("P.O. Box %1").arg(between(100, 99999)), s.phone,
                       QStringLiteral("%1.%2@site.example").arg(s.first, s.last).toLower(),
                       QString(), QStringLiteral("staff%1").arg(i), passwordHash,
                       privileges.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
            staff_.push_back(s);
        }
    }

    // Facility ids also run from 1 without gaps, which activities() and complaints() depend on
    // when they refer to a facility by number.
    void facilities() {
        Insert insert(db_,
                      "insert into tblFacility (Facility_Id, Facility_Description, Location_Id, "
                      "Category_Id, last_maintainance_date) values (?, ?, ?, ?, ?)");
        for (int i = 1; i <= n_.facilities; ++i) {
            const int category = between(1, n_.categories);
            // The remainder maps categories beyond the list back to their base word, as in
            // referenceLists(), but without the added number: facility 9 in category 51 is "Boiler
            // No. 9".
            QString name =
                QString::fromLatin1(kCategories[size_t(category - 1) % kCategories.size()]);
            // Turns the plural into a singular for the facility's name, so "Pumps" gives "Pump No.
            // 7". A word without a final s, such as "Switchgear", stays whole.
            if (name.endsWith(QLatin1Char('s'))) name.chop(1);
            // The last maintenance lies 1 to 400 days back, on a full hour from 07:00 to 17:00.
            insert.row(i, QStringLiteral("%1 No. %2").arg(name).arg(i), between(1, n_.locations),
                       category, moment(-between(1, 400), between(7, 17) * 3600));
        }
    }

    // One rule per frequency type, of every form the frequency-type window writes; about
    // half fall due before today.
    void frequencies() {
        Insert type(db_,
                    "insert into tblFrequency (Frequency_Id, Frequency_Name, Frequency_Type) "
                    "values (?, ?, ?)");
        Insert rule(db_,
                    "insert into tblFreqDetail (frequency_id, Detail, start_date, nextdue_date) "
                    "values (?, ?, ?, ?)");
        for (int i = 1; i <= n_.frequencyTypes; ++i) {
            const int n = between(1, 4);
            const QString weekday = pick(kWeekdays);
            // One time in three the rule names a plain day, as in "First Day", and otherwise a
            // weekday, as in "First Monday". Both words are drawn before the switch, so they use
            // up random numbers even for kinds that ignore them.
            const QString ordinalName = below(3) == 0 ? QStringLiteral("Day") : weekday;
            QString kind, detail;
            // The kind follows from the id, not from chance, so the first nine types already cover
            // every form. Each run of ten holds two daily, three weekly, two monthly, two yearly
            // and one as-required type; id 12, for example, has remainder 2 and is weekly.
            switch (i % 10) {
                case 0:
                case 1:
                    kind = QStringLiteral("Daily");
                    // The spacing is part of the form: daily and weekly rules have two spaces
                    // after "Every", and the yearly rule with a fixed date has two after the
                    // comma. Keep it when editing these texts.
                    detail = QStringLiteral("Every  %1 Day(s)").arg(n);
                    break;
                case 2:
                case 3:
                case 4:
                    kind = QStringLiteral("Weekly");
                    detail = QStringLiteral("Every  %1 Week(s) On %2").arg(n).arg(weekday);
                    break;
                case 5:
                    kind = QStringLiteral("Monthly");
                    // Days stop at 28 so that the day exists in every month, February included.
                    // The yearly rule with a fixed date does the same.
                    detail =
                        QStringLiteral("Every %1 Month(s), On Day %2").arg(n).arg(between(1, 28));
                    break;
                case 6:
                    kind = QStringLiteral("Monthly");
                    // The first arg() fills %1; the two-argument call then fills %2 and %3 in one
                    // pass.
                    detail = QStringLiteral("Every %1 Month(s), On The %2 %3")
                                 .arg(n)
                                 .arg(pick(kOrdinals), ordinalName);
                    break;
                case 7:
                    kind = QStringLiteral("Yearly");
                    detail = QStringLiteral("Every %1 Year(s),  %2 %3")
                                 .arg(n)
                                 .arg(pick(kMonths))
                                 .arg(between(1, 28));
                    break;
                case 8:
                    kind = QStringLiteral("Yearly");
                    detail = QStringLiteral("Every %1 Year(s), %2 %3 Of %4")
                                 .arg(n)
                                 .arg(pick(kOrdinals), ordinalName, pick(kMonths));
                    break;
                default:
                    kind = QStringLiteral("As Required");
                    detail = QStringLiteral("As required: when the department reports a fault");
                    break;
            }
            type.row(i, QStringLiteral("%1 plan %2").arg(kind).arg(i), kind);
            const bool asRequired = kind == QLatin1String("As Required");
            // An as-required type has no due date, and the null QString stores NULL. For the rest
            // an even draw chooses between 1 to 60 days overdue and 0 to 90 days ahead, where 0
            // means today at 08:00.
            const QString nextDue =
                asRequired ? QString()
                           : moment(below(2) ? -between(1, 60) : between(0, 90), 8 * 3600);
            rule.row(i, detail, moment(-between(30, 720), 8 * 3600), nextDue);
        }
    }

    // Lists one or two members, one per line, as "Title Last First | phone", with no line break
    // after the last. Needs a non-empty staff_, which activities() checks before calling. Members
    // are drawn independently, so the same one can appear twice.
    QString assignedStaff() {
        QStringList items;
        const int count = between(1, 2);
        for (int k = 0; k < count; ++k) {
            const StaffMember& s = staff_[size_t(below(int(staff_.size())))];
            items << s.title + QLatin1Char(' ') + s.last + QLatin1Char(' ') + s.first +
                         QStringLiteral(" | ") + s.phone;
        }
        return items.join(QStringLiteral("\r\n"));
    }

    void activities() {
        // Check is an SQL keyword, so the column name has to be quoted.
        Insert insert(db_,
                      "insert into tblMaintainance (Maintainance_Id, \"Check\", Causes, "
                      "Percentage, Frequency_Id, Operator_Id, Maintainance_Instruction, "
                      "Facility_Id, Assigned_Staff, last_maintainance_date, maintainance_count, "
                      "current_life_span_utilised) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // Ids count up across all facilities. With 3 activities per facility, facility 1 has ids 1
        // to 3 and facility 2 has ids 4 to 6.
        int id = 0;
        for (int f = 1; f <= n_.facilities; ++f) {
            for (int a = 0; a < n_.activitiesPerFacility; ++a) {
                ++id;
                // The allowed share is a whole percentage from 60 to 100. The normal used share
                // below stays under 60, so it cannot pass the limit by chance; about one activity
                // in 50 is put 1 to 20 points over it, so 80 allowed gives 81 to 100 used.
                const double allowed = double(between(60, 100));
                // A few activities have used more than their allowed share of life.
                const double used = below(50) == 0 ? allowed + between(1, 20) : below(60);
                // Operator_Id is filled with a department id, drawn from the same range as the
                // department of a staff member.
                insert.row(id, pick(kChecks), pick(kCauses), allowed, between(1, n_.frequencyTypes),
                           between(1, n_.departments),
                           QStringLiteral("Follow the maker's manual, section %1. Isolate the "
                                          "supply before work.")
                               .arg(between(1, 30)),
                           f, staff_.empty() ? QString() : assignedStaff(),
                           moment(-between(1, 400), 10 * 3600), between(0, 120), used);
                // Must be pushed once per inserted activity, in id order, because log() turns a
                // position in this list back into an id.
                activityFacility_.push_back(f);
            }
        }
    }

    // Spreads the log rows over the activities at random, so one activity may have many entries
    // and another none.
    void log() {
        // Without activities there is nothing a log row could refer to, and below(0) would still
        // return index 0 into an empty list.
        if (activityFacility_.empty()) return;
        Insert insert(db_,
                      "insert into tblMaintainanceLog (facility_id, maintainance_id, "
                      "maintained_by, date_maintained, maintainance_report, Recommendation) "
                      "values (?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < n_.logRows; ++i) {
            const int activity = below(int(activityFacility_.size()));
            // Stays null when there are no staff, so maintained_by is stored as NULL.
            QString by;
            if (!staff_.empty()) {
                const StaffMember& s = staff_[size_t(below(int(staff_.size())))];
                by = s.first + QLatin1Char(' ') + s.last;
            }
            // Takes the facility from the list instead of drawing it, so the two ids in a row
            // belong together. Position 4 is activity 5; with 3 activities per facility that is
            // facility 2. The dates reach back up to 1095 days and are drawn apart from the
            // activity's own last maintenance date.
            insert.row(activityFacility_[size_t(activity)], activity + 1, by,
                       moment(-between(1, 3 * 365), between(7, 17) * 3600), pick(kReports),
                       pick(kRecommendations));
        }
    }

    // The person complaining is a fresh pair of names, not a member taken from staff_.
    void complaints() {
        Insert insert(db_,
                      "insert into tblComplaints (department_responsible, complaint_by, "
                      "complaint_date, complaint, Facility_Id, Maintenance_Cost, Verified1, "
                      "Verified2, Verified3) values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < n_.complaints; ++i) {
            const int verified = below(4);  // stages passed, in order
            // The cost is drawn in hundredths, giving 0.00 to 5000.00 with at most two decimals.
            // The comparisons turn the stage count into flags without gaps: a count of 2 gives 1,
            // 1, 0, so a later stage is not set without the earlier ones.
            insert.row(between(1, n_.departments),
                       pick(kFirstNames) + QLatin1Char(' ') + pick(kLastNames),
                       moment(-between(0, 2 * 365), between(7, 17) * 3600),
                       QStringLiteral("%1: not working since %2 days.")
                           .arg(pick(kCauses))
                           .arg(between(1, 14)),
                       between(1, n_.facilities), double(between(0, 500000)) / 100,
                       verified >= 1 ? 1 : 0, verified >= 2 ? 1 : 0, verified >= 3 ? 1 : 0);
        }
    }

    // What is remembered of a staff row after it is written, so that activities and log entries
    // can name people without reading the table back.
    struct StaffMember {
        QString title, first, last, phone;
        int department = 0;
    };

    Database& db_;
    // Both refer to the caller's options, n_ to the size member inside them; nothing is copied.
    const SiteOptions& o_;
    const SiteSize& n_;
    // The single source of random numbers for all steps. Its state carries over from one step to
    // the next, so changing a count early on also changes the rows of later tables.
    std::mt19937 random_;
    std::vector<StaffMember> staff_;
    std::vector<int> activityFacility_;  // the facility of each activity, by id - 1
};

}  // namespace

// Leaves the file either completely filled or as it was before. The caller gets failures as
// exceptions derived from std::exception when they come from SQLite or the password hash.
void generateSite(const QString& databasePath, const SiteOptions& options) {
    Database db(databasePath);
    // One transaction around all inserts also spares SQLite a separate commit to disk for each
    // row, which matters with this many rows. It stands before the try because there is nothing to
    // roll back if it fails.
    db.execute("begin");
    try {
        // The Generator is a temporary and its Insert objects are locals of the steps, so the
        // statements are finalized before the commit, and before the rollback when a step throws.
        Generator(db, options).run();
        db.execute("commit");
    } catch (...) {
        // Calls SQLite directly and ignores the result, since execute() could throw and replace
        // the original error. SQLite may also have ended the transaction by itself after a serious
        // failure, and then this rollback only reports an error that does not matter.
        sqlite3_exec(db.handle(), "rollback", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace site
