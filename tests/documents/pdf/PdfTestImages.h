#pragma once
// Image files for the writer's tests, written with the same libraries the writer reads
// them with. Pixels are given as one colour per block of a grid, so that a page rendered
// back can be sampled at the block centres.

#include <cstdint>
#include <string>
#include <vector>

struct Rgb
{
    unsigned char r, g, b;
};

// width × height pixels; the grid's columns × rows blocks fill the image, row by row.
struct BlockImage
{
    uint32_t width;
    uint32_t height;
    int columns;
    int rows;
    std::vector<Rgb> blocks;

    Rgb At(uint32_t x, uint32_t y) const;
    // The centre of block (column, row) as a fraction of the image's width and height.
    static double CentreFraction(int index, int count) { return (index + 0.5) / count; }
};

// dpi 0 writes no resolution.
void WritePng(const std::string& path, const BlockImage& image, double dpi = 0);
void WriteGreyPng(const std::string& path, const BlockImage& image, double dpi = 0);
void WriteTiff(const std::string& path, const BlockImage& image, double dpi = 0);
// components 1 (grey from the red channel), 3 or 4 (stored inverted with an Adobe marker,
// as Adobe's programs write CMYK). dpi 0 writes a JFIF marker of aspect ratio only.
void WriteJpeg(const std::string& path, const BlockImage& image, int components = 3, double dpi = 0,
               int quality = 95);

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
