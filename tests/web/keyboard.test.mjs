// Keyboard play in the page, with real key presses: Tab reaches the name's input and the typing
// goes to the field over it, Tab leaves it for the confirm button, Enter presses, Shift+Tab walks
// back, Escape closes the topmost window, and the ring drawn is all a move of the focus repaints.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {ask, frames, open, script, skipReason, throughLoading} from './harness.mjs';

describe('keyboard play', {skip: skipReason || false}, () => {
  let site;
  before(async () => { site = await open(); });
  after(async () => { await site?.close(); });

  test('a new player names the hero and opens and closes a window by keyboard alone', async () => {
    const page = await site.page('?seed=1&clock=12:00&still', {main: false});
    await script(page, throughLoading);
    assert.equal(await ask(page, 'scene'), '1');
    const focused = () => ask(page, 'focused');
    const active = () => page.evaluate(() => document.activeElement.id);

    await page.keyboard.press('Tab');
    assert.equal(await focused(), '"Canvas/NameCard/NameInput"');
    assert.equal(await active(), 'typing', 'the field over the input takes the typing');
    await page.keyboard.type('Hero');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), '"Canvas/NameCard/ConfirmButton"');
    assert.notEqual(await active(), 'typing', 'Tab left the field');
    await page.keyboard.press('Enter');
    await script(page, 'frame\nframe\n');
    assert.equal(await ask(page, 'scene'), '2');
    assert.equal(await ask(page, 'text UIManager.playerNameText'), '"Name: Hero"');

    // Shift+Tab from nothing: the last on the screen, the tutorial's circle, which opens the
    // weapons window; in it Tab reaches only the window's buttons.
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(), '"Canvas/Tutorial/TutorialLayer/PickEquipmentTutorial/TutorialCircleMark/TutorialCircle"');
    await page.keyboard.press('Enter');
    assert.equal(await ask(page, 'shown UIManager.weponWindow'), '1');
    assert.equal(await focused(), 'null', 'a window opened focuses nothing');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), '"Canvas/Windows/WeponsWindow/WeponsBox/CloseWeponsButton"');
    await page.keyboard.press('Escape');
    assert.equal(await ask(page, 'shown UIManager.weponWindow'), '0');
    assert.equal(await page.evaluate(() => window.scrollY), 0, 'Space and Tab move no page');
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('a move of the focus draws the ring again, a little of the canvas', async () => {
    const page = await site.page('?seed=1&clock=12:00&still');
    await script(page, 'frame\n', 2);
    await frames(page, 3);
    const pixels = await page.evaluate(() => window.tapforge.pixelsPresented);
    // A driver command draws the whole canvas after it, so the focus is asked for last.
    await page.keyboard.press('Tab');
    await frames(page, 3);
    const drawn = await page.evaluate(() => window.tapforge.pixelsPresented) - pixels;
    assert.equal(await ask(page, 'focused'), '"Canvas/TopBar/SettingsButton"');
    assert.ok(drawn > 0, 'the ring is drawn');
    assert.ok(drawn < 540 * 960 / 20, `${drawn} pixels presented for the ring`);
    await page.context().close();
  });
});
