/*
 * Passes framework messages to the engine's log by level. After InitLogger has run, WriteDebugLog
 * listens to that log and appends what it hears to a text file, so framework messages reach the
 * file by way of the engine.
 */
#include "framework/host/helpers/DefaultLogHelper.h"

#include "base/File.h"
#include "base/Stream.h"
#include "engine/scene/Application.h"
#include "framework/core/Require.h"
#include "framework/host/tools/DateTool.h"

namespace ZellStage::Runtime {

using ZellFramework::ZellLogLevel;

void DefaultLogHelper::Log(ZellLogLevel level, std::string_view message) {
    switch (level) {
    case ZellLogLevel::Debug:
    case ZellLogLevel::Info:
        return Engine::Log::Info(message);
    case ZellLogLevel::Warning:
        return Engine::Log::Warning(message);
    case ZellLogLevel::Error:
        return Engine::Log::Error(message);
    }
    ZellFramework::Fail(message);
}

void DefaultLogHelper::InitLogger() {
    m_FullPath = Base::Format("{0}/Logs/{1}.txt", Engine::Application::Settings().persistentFolder,
                              ZellTools::DateTool::Now().ToString("yyyyMMdd"));
    // Output from an earlier run on the same day is dropped. The path is fixed here, before the
    // listener that needs it is added, so a run past midnight stays in one file.
    Base::File::Delete(m_FullPath);
    Engine::Log::AddListener({this, &DefaultLogHelper::WriteDebugLog});
}

void DefaultLogHelper::WriteDebugLog(Engine::Log::Level level, std::string_view text) {
    // Info entries are labelled "Log" and followed by a blank line; other levels show their own
    // name.
    const bool isPlain = level == Engine::Log::Level::Info;
    const std::string line = Base::Format("{0}[{1}]  {2}{3}\r\n", isPlain ? "Log" : Base::EnumName(level),
                                          ZellTools::DateTool::Now().ToString("HH:mm:ss"), text, isPlain ? "\r\n" : "");
    try {
        Base::File::MakeFolder(Base::File::FolderOf(m_FullPath));
        // The file is opened and closed for each entry, so nothing waits in an open stream between
        // entries.
        Base::FileStream(m_FullPath, Base::FileMode::Append).Write(Base::AsBytes(line));
    } catch (const Base::Error&) { // NOLINT(bugprone-empty-catch): a log that cannot be written has nowhere to say so
    }
}

} // namespace ZellStage::Runtime
