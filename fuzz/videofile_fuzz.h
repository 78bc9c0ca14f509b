#pragma once
#include <cstddef>
#include <cstdint>

// One fuzz input as a video file through the player's decoder: opened,
// decoded, sought and decoded again. Aborts when the decoder gives a frame
// without a picture or a frame number below the seek's.
int VideoFileFuzzOne(const uint8_t* data, size_t size);
