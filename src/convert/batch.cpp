#include "convert/batch.h"

#include "convert/convert_texts.h"
#include "convert/file_kinds.h"
#include "convert/report_lines.h"
#include "convert/direct/ordered_report.h"

#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <atomic>
#include <memory>

namespace {

BatchItem itemFor(const QString& input, const QString& output, const ConvertOptions& options,
                  const BaseTexture& base)
{
    return {{input, output, options.fit, options.method, options.force, base}, {}};
}

} // namespace

std::vector<BatchItem> planBatch(const ConvertOptions& options, const BaseTexture& base)
{
    if (!options.output.isEmpty())
        return {itemFor(options.inputs.constFirst(), options.output, options, base)};

    std::vector<BatchItem> items;
    QHash<QString, QString> inputByOutput;
    for (const QString& input : options.inputs) {
        const OutputName name = outputNameFor(input, options.to, options.outDir);
        if (!name.failure.isEmpty()) {
            items.push_back({{input, {}}, input + QStringLiteral(": ") + name.failure});
            continue;
        }
        // Two inputs of one name from different folders would write the same
        // output, the second over the first; so would two spellings of one
        // folder, through a link or "..".
        const QFileInfo output(name.path);
        const QString folder = QFileInfo(output.absolutePath()).canonicalFilePath();
        const QString key
            = folder.isEmpty() ? output.absoluteFilePath() : folder + QLatin1Char('/') + output.fileName();
        if (const auto first = inputByOutput.constFind(key); first != inputByOutput.cend()) {
            items.push_back({{input, name.path},
                             cannotWriteText(input, name.path, QStringLiteral("also the output of ") + *first)});
            continue;
        }
        inputByOutput.insert(key, input);
        items.push_back(itemFor(input, name.path, options, base));
    }
    return items;
}

BatchOutcome runBatch(const std::vector<BatchItem>& items, bool quiet)
{
    direct::OrderedReport<ConversionResult, void (*)(const QString&)> report(items.size(), quiet, printLine);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < items.size(); index = next++) {
            const BatchItem& item = items[index];
            report.add(index,
                       item.failure.isEmpty() ? convertFile(item.conversion) : ConversionResult {item.failure, {}});
        }
    };
    // Qt's own threads: Qt keeps records of every thread that uses it, and
    // frees those of its own threads when they end, not those of others.
    const std::size_t threadCount
        = std::min<std::size_t>(static_cast<std::size_t>(std::max(1, QThread::idealThreadCount())), items.size());
    std::vector<std::unique_ptr<QThread>> helpers;
    for (std::size_t helper = 1; helper < threadCount; ++helper) {
        helpers.emplace_back(QThread::create(work));
        helpers.back()->start();
    }
    work();
    for (const std::unique_ptr<QThread>& helper : helpers)
        helper->wait();
    return {report.converted(), report.failed()};
}
