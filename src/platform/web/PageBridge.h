// The JavaScript functions of ludo-page.js the page's C++ calls: the screen canvas, the
// painter's Canvas 2D context, WebAudio voices, localStorage and the page itself.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

void ludo_page_start();
double ludo_page_number(const char* name, double fallback);
// The text of a setting in the page's address, allocated for C++ to free; 0 when it has none.
char* ludo_page_text(const char* name);
// The page's own address without its query, allocated for C++ to free.
char* ludo_page_address();
// For the browser tests: window.ludoNet, which opens the link and sends over it.
void ludo_page_net_hooks();
// A turn of the frame loop took `ms` of script time; `drawn`: it drew the canvas.
void ludo_page_turned(double ms, int drawn);
int ludo_page_shown();
void ludo_page_schedule(double seconds, int nextFrame);
void ludo_page_quit();
void ludo_keep_awake(int on);
int ludo_open_url(const char* url);
// The page's own text box, over the canvas, holding `text` (at most `maxChars` characters) and
// taking the keyboard; what is typed comes back through ludo_page_text_edit.
void ludo_text_box_open(const char* text, int maxChars);
void ludo_text_box_close();
// Asks the phone to vibrate for `ms` milliseconds, where the browser allows it.
void ludo_vibrate(int ms);

void ludo_screen_begin();
void ludo_screen_clip(int on, int x, int y, int w, int h);
void ludo_screen_fill_rect(int x, int y, int w, int h, double r, double g, double b, double a);
void ludo_screen_picture(int id, int x, int y, int w, int h, double scale, double alpha,
                         double angle);
void ludo_screen_text_picture(int id, double x, double y, double scale, double alpha);

void ludo_layer_begin(int w, int h);
void ludo_layer_end();
void ludo_layer_show();

int ludo_picture_begin(int w, int h);
// A line of text of font size `size` drawn into a picture of its own over its shadow, black
// at `shadowAlpha` (0 for none) and (shadowX, shadowY) pixels off; `middleAbove` is how far
// the middle of its line is above its baseline.
int ludo_text_picture(const char* text, size_t len, double size, double middleAbove, double r,
                      double g, double b, int shadowX, int shadowY, double shadowAlpha);
void ludo_picture_free(int id);

void ludo_paint_save();
void ludo_paint_restore();
void ludo_paint_translate(double x, double y);
void ludo_paint_scale(double x, double y);
void ludo_paint_move_to(double x, double y);
void ludo_paint_line_to(double x, double y);
void ludo_paint_curve_to(double x1, double y1, double x2, double y2, double x, double y);
void ludo_paint_arc(double cx, double cy, double r, double a0, double a1);
void ludo_paint_rect(double x, double y, double w, double h);
void ludo_paint_close_path();
void ludo_paint_colour(double r, double g, double b, double a);
void ludo_paint_gradient_begin(int radial, double x0, double y0, double r0, double x1, double y1,
                               double r1);
void ludo_paint_gradient_stop(double offset, double r, double g, double b, double a);
void ludo_paint_gradient_end();
void ludo_paint_fill(int keep);
void ludo_paint_stroke(int keep);
void ludo_paint_line_width(double width);
void ludo_paint_line_cap(int round);
void ludo_paint_line_join(int round);
void ludo_paint_dash(const double* dashes, int count, double offset);
void ludo_paint_font(const char* family, size_t len, int bold, double size);
void ludo_paint_measure(const char* text, size_t len, double* out);
void ludo_paint_text(const char* text, size_t len, double x, double y);

// Whether the page can sound yet (it has been touched).
int ludo_audio_ready();
void ludo_audio_clip(int id, const int16_t* samples, size_t count, int rate);
int ludo_audio_play(int id, int loop, double volume);
void ludo_audio_stop(int voice);
void ludo_audio_volume(int voice, double volume);
int ludo_audio_playing(int voice);

char* ludo_storage_get(const char* key);
int ludo_storage_put(const char* key, const char* value, size_t len);
void ludo_storage_remove(const char* key);
}
