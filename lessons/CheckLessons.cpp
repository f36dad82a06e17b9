#include "lessons/LessonPlan.h"

#include <QApplication>

#include <cstdio>

// Plays every lesson on a virtual clock and checks, for each language given ("en", "de", ...),
// that each click step's motion ends 2 pixels inside its target as that language lays the target
// out. Prints each problem and exits with 1 when there is one.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList problems;
    for (const QString &language : application.arguments().mid(1))
        problems += clickProblems(language);
    problems.removeDuplicates();
    for (const QString &problem : std::as_const(problems))
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    return problems.isEmpty() ? 0 : 1;
}
