#pragma once
// Picks out the frames in which a block is built: the one that places it (the frame the last
// block ended in), those that add its voxels, and the one that shows them. --stats reports
// their time apart, since a build must never make a frame late. The first block, built with
// the scene's first frames (which load and upload everything), is left out.
namespace app {

class BlockBuildFrames {
public:
    // Called before each frame's update.
    void Before();
    // Called after it: whether that frame took part in building a block.
    bool After();

private:
    const void* block_ = nullptr;
    bool built_ = true;
    bool started_ = false;  // a block has stood
};

}  // namespace app
