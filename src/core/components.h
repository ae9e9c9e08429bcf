#pragma once

/// Lets scenes ask for these components:
///
/// - `KQ_DBManager` opens the content database; it belongs on a root object of the first scene.
/// - `KQ_LogExporter` copies every console message into the log file while its scene lives.
/// - `KQ_TouchEffect` marks each touch with its `touchPointTemplate`, on the object `canvas`.
/// - `KQ_BackBlur` frees the decoded pictures of the scene before.
void registerCoreComponents();
