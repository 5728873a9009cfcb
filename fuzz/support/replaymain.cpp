// Runs a fuzz target over inputs once, without libFuzzer: every file named on the command line,
// and every file in a folder named there, in name order. The program's own build uses it to
// replay the committed corpora as tests; the fuzzing itself is the clang build's (run.sh).
// A target that finds a fault aborts, as it does under libFuzzer.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

int replay(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray input = file.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int inputs = 0;
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const QString named = QFile::decodeName(argv[i]);
        if (named.startsWith(QLatin1Char('-')))
            continue;  // a libFuzzer option: nothing to do here
        if (!QFileInfo(named).isDir()) {
            failures += replay(named);
            ++inputs;
            continue;
        }
        const QDir folder(named);
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            failures += replay(folder.filePath(name));
            ++inputs;
        }
    }
    std::printf("replayed %d inputs\n", inputs);
    return failures == 0 && inputs > 0 ? 0 : 1;
}
