#pragma once

#include <string>

// The coins and the camera unlocks live in files of their own, so that they outlive a data reset. A file
// that cannot be parsed is set aside, and play goes on as on first use. A file that is there but cannot be
// read is left in place: play goes on as on first use too, and nothing of this run is written over it.

struct KQ_CoinData {
    int coinAmount = 0;
};

class KQ_CoinManager {
public:
    /// Reads the file on first use. A first-time player owns three coins.
    static KQ_CoinManager& Instance();

    int CoinAmount() const { return coinData.coinAmount; }
    void AddCoins(int amount);
    /// False, and nothing changes, when the wallet holds fewer.
    bool UseCoins(int amount);

private:
    KQ_CoinManager();
    void store(int coins);

    KQ_CoinData coinData;
};

struct KQ_CameraSaveData {
    bool isCameraUnlocked = false;
    bool cameraSlot1Unlocked = false;  ///< The first slot that is sold: number 2.
    bool cameraSlot2Unlocked = false;  ///< Slot number 3.
};

namespace KQ_CameraSaveManager {

// Each change holds in memory at once. The result says whether it is on disk too, and so outlives this run.

KQ_CameraSaveData Load();
bool Save(const KQ_CameraSaveData& data);
bool UnlockCamera();
/// Only slots 2 and 3 have a lock.
bool UnlockCameraSlot(int slotNumber);

}  // namespace KQ_CameraSaveManager

/// Reports a file of the player's that cannot be understood, and keeps it under another name.
void setAsideDamaged(const std::string& path);
