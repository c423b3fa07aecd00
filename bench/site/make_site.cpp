// brantisol-make-site: fills a database made by brantisol-create-database with a generated
// site of a real department's size, for trying the program at that scale.
//
//   brantisol-make-site [--seed N] [--scale N] [--password TEXT] FILE
//
// --scale grows the site by that factor (10: 100 000 facilities, 1 000 000 log rows).
// The staff members' user names are staff1..staff500 (staff1 holds every privilege); their
// password is the one given, "Site-Pw-1" by default.

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <stdexcept>

#include "site/site_generator.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: brantisol-make-site [--seed N] [--scale N] [--password TEXT] FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    site::SiteOptions options;
    QString file;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--seed") && !args.isEmpty()) {
            bool ok = false;
            options.seed = args.takeFirst().toUInt(&ok);
            if (!ok) return usage();
        } else if (arg == QLatin1String("--scale") && !args.isEmpty()) {
            bool ok = false;
            const int scale = args.takeFirst().toInt(&ok);
            if (!ok || scale < 1) return usage();
            options.size = options.size.grownBy(scale);
        } else if (arg == QLatin1String("--password") && !args.isEmpty()) {
            options.staffPassword = args.takeFirst();
            if (options.staffPassword.isEmpty()) return usage();
        } else if (arg.startsWith(QLatin1Char('-')) || !file.isEmpty()) {
            return usage();
        } else {
            file = arg;
        }
    }
    if (file.isEmpty()) return usage();
    if (!QFileInfo(file).isFile()) {
        std::fprintf(stderr,
                     "brantisol-make-site: %s does not exist (make it with "
                     "brantisol-create-database first)\n",
                     qPrintable(file));
        return 1;
    }
    try {
        site::generateSite(file, options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brantisol-make-site: %s\n", e.what());
        return 1;
    }
    std::printf("Filled %s with the site of seed %u\n", qPrintable(file), options.seed);
    return 0;
}
