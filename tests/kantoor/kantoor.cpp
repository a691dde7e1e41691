// A stand-in word processor and spreadsheet program for the tests' program
// folders: it records how it was started (one line per start: its arguments,
// tab-separated) in the file named by TD_KANTOOR_LOG, and ends at once.
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const char *log = std::getenv("TD_KANTOOR_LOG");
    if (!log || !*log)
        return 0;
    std::FILE *f = std::fopen(log, "a");
    if (!f)
        return 1;
    for (int i = 1; i < argc; ++i)
        std::fprintf(f, i > 1 ? "\t%s" : "%s", argv[i]);
    std::fputc('\n', f);
    std::fclose(f);
    return 0;
}
