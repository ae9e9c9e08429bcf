#pragma once

#include <string>

#include "engine/object.h"

/// The constants of the game, and everything that must outlive a scene without being saved.
/// A text that is empty stands for "none".
namespace KQGD {

inline constexpr const char* TOUCH_BUTTON = "Touch044";
inline constexpr const char* PUSH_BUTTON = "pushBtn01";
inline constexpr const char* TURN_DIAL = "TurnDial3";
inline constexpr double SHOW_DIALOG_TIME = 0.6;  ///< How long a short message shows.
inline constexpr double BLACK_TM = 0.5;          ///< How long the letterbox bars slide.

/// How an obtained item is presented.
enum class FlagTag {
    Nom = 2000,
    Pass,
    ShowModalParts,
    ShowModalPartsSpecial,
    ShowModalPartsNoSound,
    ShowModalCamera,
    ShowModalCameraQR,
    NoModalParts,
};

// Filled by KQD::SetupAdPlatform.
inline std::string PLATFORM;
inline std::string DeveloperUrl;
inline std::string ThisAppUrl;
inline std::string AppWexUrl;
inline std::string AppTolvaneUrl;

// Where the player is, and how far.
inline int STAGE = 0;
inline int roomID = 0;
inline int dirID = 0;       ///< The direction faced, 0 to 3.
inline int hirID = 0;       ///< 0 in a main view, 1 in a close-up.
inline int ClearSTAGE = 0;  ///< 1 once the gate was passed, 31 once the last door was.
inline int itFlag = 0;      ///< The progress step: how many of the stage's hints are done with.
inline int itHint = 0;      ///< Which of the step's two hints was asked for.

// What the game scene shows.
inline std::string selectedParts;     ///< The item selected in the bar.
inline std::string showingParts;      ///< The item in the zoomed view.
inline std::string detailImageTag;    ///< The object name of the close-up's picture layer.
inline std::string itemImageTag;      ///< The object name of the zoomed item's picture.
inline engine::Object NewRoomMainTP;  ///< The room picture that was built last.

// Layout, in canvas units.
inline float headerMargin = 60;
inline float footerMargin = 90;
inline float width = 0;
inline float height = 0;

// Input.
inline float RoomMoveTime = 0;  ///< How long a turn slides.
inline int isBackButtonInputDisabled = 0;
inline int TouchCnt = 0;  ///< Taps are ignored while more than one finger is counted.

// What one screen leaves for the next.
inline std::string ConfirmCoinFlag;     ///< What the coin confirmation sells.
inline std::string showHintAns;         ///< The scene to open once a hint or answer is paid for.
inline int itScreenshotLockNumber = 0;  ///< The camera slot that is being bought.
inline std::string NextViewAfterInterstitial = "1_Title";
inline std::string prevSceneName;     ///< Where the yes/no question's No returns to.
inline std::string pastScene;         ///< Where the report menu's Back returns to.
inline std::string flagTwoBtn;        ///< Which yes/no question to ask.
inline std::string flagMailCategory;  ///< What a report is about.
inline std::string tempText;          ///< The text of the ad notice.
inline bool debugMoveRoomDirect = false;
inline std::string debugRoomNo;  ///< The room digits and direction digit of a debug jump.
inline std::string restTime;     ///< The seconds of the half-time rest.
inline std::string debugTest;

}  // namespace KQGD
