// Scripted moments of a match for the browser tests and measurements, each shown still by the
// page's test build (?script=TEXT): the dice waiting, pieces offered (a stack, the yard and a
// lone piece), the pause pop-up, the settings panel, the victory panel, "See results", the
// menus and their panels (the computer's level, the seats' names, How to play, Statistics,
// the review card), the screens of online play (the online screen, a room's lobby, a match
// played online with its faces, and the same while the computer stands in for us) and an
// interstitial.
import { layout, openPhone } from './PageDriver.mjs';

// A match against the computer with the person's dice waiting.
const waiting = ['seed 5', 'options QuickAI true', 'open GamePlay', 'settle'];
// A room of three as the online client holds it, we its host: a friend ready, a seat free.
const room = (phase) => [
  'online link Connected',
  `online room K7M2QX Quick3 ${phase} 0 0`,
  'online seat 0 person Blue taken connected',
  'online seat 1 person Red taken connected ready',
  'online seat 2 person Green',
];
// A match played online, our dice waiting, Red's time running.
const online = [
  'seed 5',
  ...room('playing'),
  'options Quick3 false',
  'open GamePlay',
  'settle',
  'online timer 1 20',
  'online emoji 1 2',
];
export const moments = {
  dice: waiting,
  // Blue's pieces: two stacked on step 10, one on 30 and one in the yard, all offered by a six.
  pieces: [
    'seed 5',
    'options Quick4 false',
    'open GamePlay',
    'place Blue 0 10',
    'place Blue 1 10',
    'place Blue 2 30',
    'force 6',
    'roll',
    'settle',
  ],
  pause: [...waiting, 'call GameVariables.onBackClick'],
  settings: [...waiting, 'call GameVariables.settingClicked'],
  victory: [
    'seed 5',
    'options Quick2 false',
    'open GamePlay',
    'place Yellow 0 57',
    'place Yellow 1 57',
    'place Yellow 2 57',
    'place Yellow 3 56',
    'force 1',
    'roll',
    'settle',
    'wait 3',
  ],
  // The person's colour has finished against the computer: "See results" is offered.
  seeResults: [
    'seed 5',
    'options QuickAI true',
    'open GamePlay',
    'place Blue 0 57',
    'place Blue 1 57',
    'place Blue 2 57',
    'place Blue 3 56',
    'force 1',
    'roll',
    'wait 1.5',
  ],
  // The menus: the home screen and its settings (with the game speed), How to play,
  // Statistics and the review card; the game selection's two panels and the seats' names.
  home: ['open HomeScreen', 'wait 2'],
  homeSettings: ['open HomeScreen', 'call HomeScreen.settingClicked', 'wait 1'],
  howToPlay: ['open HomeScreen', 'call HomeScreen.HowToPlayClicked', 'wait 1'],
  statistics: ['open HomeScreen', 'call HomeScreen.StatisticsClicked', 'wait 1'],
  reviewCard: ['open HomeScreen', 'wait 2', 'call HomeScreen.RateUsClicked', 'wait 3'],
  selection: ['open GameSelection', 'wait 1'],
  vsComputer: ['open GameSelection', 'call GameSelection.vsCompClicked', 'wait 1'],
  local: ['open GameSelection', 'call GameSelection.localClicked', 'wait 1'],
  names: [
    'open GameSelection',
    'call GameSelection.localClicked',
    'call SeatNamesPanel.OpenClicked',
    'wait 1',
  ],
  // Online play: the online screen, the lobby, a match with the faces to send, and the same
  // while the computer stands in for us.
  onlineMenu: ['open Online', 'wait 1'],
  lobby: [...room('lobby'), 'open Online', 'wait 1'],
  onlineMatch: [...online, 'wait 0.5'],
  onlineAway: [...online, 'online seat 0 person Blue taken away computer', 'wait 0.5'],
  // The second match start finds an interstitial loaded and shows it.
  advert: [
    'seed 5',
    'options QuickAI true',
    'open GamePlay',
    'wait 3',
    'open GamePlay',
    'wait 0.5',
  ],
};

// The layout of the moment `lines` on a phone of `viewport`, served by the test build at `url`.
export async function momentLayout(chromium, executable, url, viewport, lines) {
  const script = encodeURIComponent(lines.join('\n') + '\n');
  const phone = await openPhone(chromium, executable, `${url}?script=${script}`, { viewport });
  try {
    await phone.waitFor('Script: done', 60000);
    return await layout(phone.page);
  } finally {
    await phone.close();
  }
}
