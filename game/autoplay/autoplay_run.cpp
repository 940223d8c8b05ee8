/*
 * Ends a run by settling the recorder and turning what it holds into one text. Order matters:
 * coins are credited first, then the final sample is taken, because both summaries read the newest
 * sample. The block watch and the report folder are optional, and each adds to the text only when
 * there is one.
 */
#include "game/autoplay/autoplay_run.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/autoplay/autoplay_settings.h"
#include "game/autoplay/block_watch.h"
#include "game/autoplay/milestone_summary.h"
#include "game/autoplay/pacing_summary.h"
#include "game/autoplay/progress_recorder.h"
#include "game/autoplay/report_files.h"
#include "game/rewards/flying_ui_coin.h"

namespace autoplay {

std::string FinishAutoplayRun() {
    if (!engine::Engine::HasCurrent()) return {};
    ProgressRecorder* recorder = engine::FindObjectOfType<ProgressRecorder>();
    if (!recorder) return {};
    // What is still flying was earned; it lands now, so the report and the saved balances agree.
    for (FlyingUiCoin* coin : engine::FindObjectsOfType<FlyingUiCoin>(true)) coin->CreditNow();
    recorder->SampleNow();
    std::string text = MilestoneSummary(recorder->milestones(), recorder->samples().back());
    text += PacingSummary(recorder->samples().back());
    // The watch is looked up on the recorder's own game object, where AddAutoPlayer puts both.
    if (const BlockWatch* watch = recorder->GetComponent<BlockWatch>())
        text += BlockWatchSummary(*watch);
    if (const std::string& dir = Settings().reportDir; !dir.empty())
        text += WriteReport(dir, recorder->samples(), recorder->milestones(),
                            ProgressRecorder::Names());
    return text;
}

}  // namespace autoplay
