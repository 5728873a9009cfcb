/*
 * Defines dab_frequency_list with DabChannelCount entries, each value-initialized by the empty
 * braces.
 */
#include "worker/scanrecords.h"

const dab_channel dab_frequency_list[DabChannelCount] = {};
