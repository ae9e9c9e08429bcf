#pragma once

// Each file of controllers keeps its classes to itself and offers one of these.
namespace screens {

void registerLoading();
void registerMovies();
void registerTitle();
void registerHowTo();
void registerQuestion();
void registerHalfTime();
void registerSettings();
void registerLanguages();
void registerReportForm();
void registerHelpPages();
void registerStageClear();
void registerEnding();
void registerReview();
void registerClosing();
void registerDebugScreen();
void registerPromotion();
void registerVideoOffers();

}  // namespace screens
